// The sections of the body: which one the story writer is in, and the w:sectPr that ends each.
#pragma once

#include "foundation/xml_writer.h"
#include "hostdata/export_sections.h"

namespace kvdocx {

class SectionWriter {
public:
    explicit SectionWriter(std::vector<ExportSection> sections)
        : sections_(std::move(sections)), parts_(sections_.size())
    {
    }

    const std::vector<ExportSection>& Sections() const { return sections_; }
    void SetRelationship(size_t section, HeaderFooterKind kind, uint32_t id);

    const ExportSection& Current() const { return sections_[current_]; }
    // Whether another section has started by this position in this block.
    bool EndsBefore(size_t block, uint32_t position) const;
    // Writes the current section's properties and goes on to the next, if there is one.
    void WriteSectionProperties(XmlNode parent);

private:
    struct StoryPart {
        uint32_t relationshipId = 0;  // 0 for no part
        std::optional<int32_t> pageNumberStart;
    };

    const StoryPart& CurrentPart(HeaderFooterKind kind) const;
    void WriteReferences(XmlNode properties) const;
    void WritePageNumberStart(XmlNode properties) const;

    std::vector<ExportSection> sections_;
    std::vector<PerHeaderFooter<StoryPart>> parts_;
    size_t current_ = 0;
};

// Between the margins.
int64_t TextWidthOf(const ExportSection& section);

}  // namespace kvdocx
