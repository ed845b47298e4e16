/*
 * Gives each header and footer slot either a story of its own or a link to the section that holds
 * it. The first section to use a part in a slot reads it, and latestSection_ then remembers, for
 * each kind, which section used the part last. Sections have to be walked in ascending order,
 * because links point back to earlier ones.
 */
#include "import/sections/headers_and_footers.h"

#include <utility>

namespace kvdocx {

void HeadersAndFooters::ImportHeadersAndFooters()
{
    for (uint32_t section = 0; section < sections_.All().size(); ++section) {
        for (const HeaderFooterKind kind : HeaderFooterSlots) {
            if (!IsFirstPage(kind) || sections_.At(section).titlePage)
                ImportSlot(section, kind);
        }
    }
}

void HeadersAndFooters::ImportSlot(uint32_t section, HeaderFooterKind kind)
{
    HeaderFooter& slot = sections_.All()[section].headersAndFooters[kind];
    if (slot.part == 0)
        return;
    const auto [entry, isNew] = latestSection_[kind].try_emplace(slot.part, section);
    if (isNew) {
        // Moves the list here first, so that Current() answers with this section while its part is
        // read.
        sections_.MoveTo(section);
        slot.story = ReadPart(sections_.PartName(slot.part), kind);
        return;
    }

    // A part that gave the earlier section no story would give this one none either, so it is not read again.
    const uint32_t earlier = std::exchange(entry->second, section);
    const HeaderFooter& source = sections_.At(earlier).headersAndFooters[kind];
    // Links lead to the reader and not along a chain: if sections 0, 1 and 3 name one part,
    // section 0 holds the story, 1 gets link 1, and 3 copies that link from 1.
    slot.link = source.story ? earlier + 1 : source.link;
    slot.sameAsPrevious = earlier + 1 == section && (source.story || source.sameAsPrevious);
}

std::unique_ptr<TextBlock> HeadersAndFooters::ReadPart(std::u16string_view name, HeaderFooterKind kind)
{
    opc_.ReadPartRelationships(name);
    const Part* part = opc_.GetPart(name);
    if (!part)
        return nullptr;
    auto blocks = stories_.ReadHeaderFooter(RecordXml(ExtractPart(*part)),
                                            IsHeader(kind) ? ElementToken::hdr : ElementToken::ftr);
    // Text boxes are replayed before the first block is moved out, while the blocks are still
    // whole.
    textBoxes_.ReplayTextBoxes(blocks);
    return blocks.empty() ? nullptr : std::make_unique<TextBlock>(std::move(blocks.front()));
}

}  // namespace kvdocx
