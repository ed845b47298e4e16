// Reads the header and footer parts that the sections name, each part once.
#pragma once

#include "import/body/story_reader.h"
#include "import/drawings/text_boxes.h"
#include "import/sections/section_list.h"
#include "package/opc_reader.h"

namespace kvdocx {

class HeadersAndFooters {
public:
    HeadersAndFooters(OpcReader& opc, SectionList& sections, StoryReader& stories, TextBoxes& textBoxes)
        : opc_(opc), sections_(sections), stories_(stories), textBoxes_(textBoxes)
    {
    }

    void ImportHeadersAndFooters();

private:
    void ImportSlot(uint32_t section, HeaderFooterKind kind);
    std::unique_ptr<TextBlock> ReadPart(std::u16string_view name, HeaderFooterKind kind);

    OpcReader& opc_;
    SectionList& sections_;
    StoryReader& stories_;
    TextBoxes& textBoxes_;
    PerHeaderFooter<std::unordered_map<uint32_t, uint32_t>> latestSection_;  // by the part that it uses
};

}  // namespace kvdocx
