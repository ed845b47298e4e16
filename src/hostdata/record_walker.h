// Reads the text blocks that the host passes in, trusting nothing.
#pragma once

#include "hostdata/host_text_block.h"

namespace kvdocx {

class HostRecordWalker {
public:
    // Reads the block at the cursor and leaves the cursor behind it. Its payloads stay where they are.
    // Its format indexes are valid, and its runs and paragraphs lie within its text.
    static HostTextBlock Parse(ByteReader& reader);

private:
    explicit HostRecordWalker(ByteView tables);

    bool HasSection(uint16_t flag) const { return (counts_.flags & flag) != 0; }
    uint16_t ReadSectionCount(uint16_t flag);
    std::vector<HostTable> ReadHostTables(uint16_t count);
    void ReadTables();
    void ReadOptionalSections();
    void ConvertText(ByteView stored);
    void CheckReferences() const;

    ByteReader reader_;
    HostTableCounts counts_;
    std::vector<HostFontEntry> fontEntries_;
    uint32_t codePage_ = 0;
    HostTextBlock block_;
};

}  // namespace kvdocx
