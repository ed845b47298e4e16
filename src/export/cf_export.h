// One export: it owns the components, and has them write their parts in a fixed order.
#pragma once

#include "export/content/object_collector.h"
#include "export/story_writer.h"

namespace kvdocx {

class CFExport {
public:
    // Checks the arguments and reads the host's document.
    CFExport(KvGlobal document, KvFile file, KvGlobal* result, const HostInfoBlock* options, uint32_t* size);

    void Run();

private:
    struct HeaderFooterStory {
        size_t section;
        HeaderFooterKind kind;
        ExportStory story;
    };

    ByteView Begin() const;
    void WriteStories();
    std::vector<HeaderFooterStory> CollectHeadersAndFooters(ObjectCollector& objects) const;
    void WriteHeaderOrFooter(const HeaderFooterStory& item);
    void WriteDocument(const ExportStory& body, const std::optional<ExportObject>& pageFrame);
    void HandOver(GlobalOutput output);

    KvFile file_;
    KvGlobal* result_;
    uint32_t* size_;
    platform::LockedGlobal hostBlock_;
    HostDocument document_;
    HostTextBlock emptyStory_ = DefaultTextBlock();

    SectionWriter sections_{BuildSectionList(document_, emptyStory_)};
    DocumentParts parts_;
    FontTable fonts_;
    StyleTable styles_{document_.properties};
    ListRegistry lists_{fonts_.SymbolFont()};
    DocumentCounters counters_;
    DocumentTables tables_{styles_, fonts_, lists_, counters_};
};

}  // namespace kvdocx
