/*
 * Assembles host blocks and whole documents as bytes from calls that read like the text they
 * describe. The BlockBuilder methods append to one BlockRecords and keep the open marker, rows and
 * paragraph look as state between calls. Positions count characters from 1, so the next one is the
 * text's length plus 1. Build finishes a copy and has it written, and FrameData and BuildDocument
 * join such blocks with headers, properties and sections. Lengths and counts are computed once the
 * parts they cover are packed.
 */
#include "support/block_builder.h"

#include "support/object_layouts.h"

#include <algorithm>

namespace kvdocx::test {
namespace {

HostFontFaceEntry FaceEntry(std::u16string_view name)
{
    decltype(HostFontFaceEntry::face) face{};
    // A longer name is cut to the size of the field, and a shorter one leaves zeros behind it.
    name.copy(face.data(), face.size());
    return {.face = face};
}

// The 1-based number of the entry that is equal in both tables; a new one is added.
template <typename First, typename Second>
uint16_t FindOrAdd(std::vector<First>& firsts, std::vector<Second>& seconds, const First& first, const Second& second)
{
    for (size_t index = 0; index < firsts.size(); ++index) {
        // Both halves must match at the same index, since one number stands for the pair. If the
        // tables hold A/X and B/X, then B/X gives 2, while B/Y is appended to both and gives 3.
        if (Pack(firsts[index], seconds[index]) == Pack(first, second))
            return static_cast<uint16_t>(index + 1);
    }
    firsts.push_back(first);
    seconds.push_back(second);
    return CountOf(firsts);
}

std::string PackUnlessEmpty(std::u16string_view text)
{
    // An empty text takes no bytes, not even a NUL, so that its size field becomes 0.
    return text.empty() ? "" : PackString(text);
}

std::string PackStyle(const StyleParts& style)
{
    const std::string name = PackString(style.name);
    // The name is already packed here, so its size is in bytes with the NUL: "Ab" gives 6. The
    // record's own size covers both the fixed part and those bytes.
    const HostStyleRecord record{.size = uint32_t{sizeof record} + SizeOf(name),
                                 .kind = style.kind,
                                 .isBuiltIn = style.builtInNumber.has_value(),
                                 .basedOn = style.basedOn,
                                 .font = {style.run.font},
                                 .face = FaceEntry(style.run.face),
                                 .baselineOffset = style.run.baselineOffset,
                                 .colour = style.run.colour,
                                 .background = style.run.background,
                                 .paragraph = style.paragraph.format,
                                 .list = {style.paragraph.list},
                                 .next = style.next,
                                 .nameSize = CountOf(name),
                                 .mask = style.mask,
                                 .builtInNumber = style.builtInNumber.value_or(0)};
    return Pack(record, name);
}

std::string PackProperties(const DocumentParts& parts)
{
    const std::string title = PackUnlessEmpty(parts.title);
    const std::string baseLocation = PackUnlessEmpty(parts.baseLocation);
    const std::string strings = PackStrings(parts.strings);
    HostDocumentProperties header = parts.properties;
    header.titleSize = CountOf(title);
    header.baseLocationSize = CountOf(baseLocation);
    header.styleCount = CountOf(parts.styles);
    header.stringCount = CountOf(parts.strings);
    header.stringTableSize = SizeOf(strings);
    // Runs after the computed fields are set and before the header is packed, so that an edit can
    // override them.
    if (parts.editProperties)
        parts.editProperties(header);

    std::string content = Pack(header, title, baseLocation);
    for (const StyleParts& style : parts.styles)
        content += PackStyle(style);
    content += strings;
    // The length covers the content alone, not itself or the zero before it.
    return Pack(uint32_t{0}, SizeOf(content), content);
}

std::string PackSection(const SectionParts& section)
{
    HostSectionFixedPart fixed = section.fixed;
    // The kind is used both as an index here and as the shift for its flag, so this order has to
    // follow the values of HeaderFooterKind.
    const std::array stories = {&section.header, &section.firstPageHeader, &section.footer, &section.firstPageFooter};
    std::string rest;
    for (const HeaderFooterKind kind : HeaderFooterKinds) {
        if (const auto& story = *stories[kind]) {
            fixed.contents |= static_cast<uint16_t>(fixed.HasStory << kind);
            rest += story->Build();
        }
    }
    if (section.columns)
        rest += Pack(*section.columns, section.columnWidths, section.columnSpacings);
    if (!section.columnWidths.empty())
        fixed.contents |= fixed.HasColumnWidths;
    if (!section.columnSpacings.empty())
        fixed.contents |= fixed.HasColumnSpacings;
    // Set last, when rest is complete. It counts the fixed part as well.
    fixed.recordLength = uint32_t{sizeof fixed} + SizeOf(rest);
    return Pack(fixed, rest);
}

std::string WithPictureHeader(PictureHeader header, const std::string& rest)
{
    // For pictures and links this length includes the header itself.
    header.payloadLength = uint32_t{sizeof header} + SizeOf(rest);
    return Pack(header, rest);
}

}  // namespace

BlockBuilder& BlockBuilder::Text(std::u16string_view text, const RunLook& look)
{
    // The run is recorded before its characters are added, so NextPosition is still that of its
    // first one. After "ab", the text "cd" gives a run with first 3 and length 2.
    records_.runs.push_back(
        {.formatIndex = FindOrAdd(records_.fonts, records_.faces, {look.font}, FaceEntry(look.face)),
         .first = NextPosition(),
         .length = CountOf(text),
         .baselineOffset = look.baselineOffset,
         .colour = look.colour,
         .markerId = marker_.id,
         .markerKind = marker_.kind,
         .background = look.background});
    records_.runStyles.push_back({look.style});
    for (const char16_t character : text) {
        // The mark belongs to the paragraph that it ends, and its position is taken before it is
        // appended. In "a\nb" the first paragraph spans 1 to 2, and "b" opens the next at 3.
        if (character == ControlCode::ParagraphMark)
            EndParagraph(NextPosition());
        records_.text += character;
    }
    return *this;
}

BlockBuilder& BlockBuilder::Format(const ParagraphLook& look)
{
    paragraphLook_ = look;
    return *this;
}

BlockBuilder& BlockBuilder::Strings(std::vector<std::u16string> strings)
{
    records_.strings = std::move(strings);
    return *this;
}

BlockBuilder& BlockBuilder::Section(uint16_t number)
{
    // The previous section ends on the last character so far, and the new one starts right after
    // it.
    if (!records_.sectionMarks.empty())
        records_.sectionMarks.back().last = CountOf(records_.text);
    records_.sectionMarks.push_back({number, NextPosition()});
    return *this;
}

BlockBuilder& BlockBuilder::BeginMarker(TaggedEntryHeader header, std::string payload)
{
    // The number comes from the entry's place in the table, not from earlier ids: after a first
    // marker with the explicit id 7, the next one gets 2.
    if (header.id == 0)
        header.id = static_cast<uint16_t>(records_.markers.size() + 1);
    records_.markers.push_back({header, std::move(payload)});
    // Text copies the id and kind into its runs from here. Markers do not stack: a second
    // BeginMarker replaces the first.
    marker_ = header;
    return *this;
}

BlockBuilder& BlockBuilder::EndMarker()
{
    marker_ = {};
    return *this;
}

BlockBuilder& BlockBuilder::Marker(HostMarkerKind kind, std::u16string_view target, std::u16string_view text)
{
    return BeginMarker({.kind = kind}, PackString(target)).Text(text).EndMarker();
}

BlockBuilder& BlockBuilder::Row(const std::vector<std::u16string>& cells, const HostCellFormat& format)
{
    BeginRow();
    for (const std::u16string& text : cells) {
        BeginCell(DefaultCellWidth, format);
        // An empty text would add a run of length 0. EndCell supplies the paragraph mark in either
        // case.
        if (!text.empty())
            Text(text);
        EndCell();
    }
    return EndRow();
}

BlockBuilder& BlockBuilder::BeginRow(int32_t left)
{
    // The row is remembered by index because a nested row grows the same vector, which may move
    // its elements.
    openRows_.push_back({records_.rows.size(), left});
    records_.rows.emplace_back();
    return *this;
}

BlockBuilder& BlockBuilder::BeginCell(int32_t width, const HostCellFormat& format)
{
    OpenRow& row = openRows_.back();
    records_.cellFormats.push_back(format);
    // Each cell gets a format entry of its own, and the count after the push is its 1-based
    // number. Two cells of width 2000 from left 0 lie at 0 and 2000.
    records_.rows[row.index].cells.push_back(
        {.first = NextPosition(), .left = row.nextLeft, .width = width, .formatIndex = CountOf(records_.cellFormats)});
    row.nextLeft += width;
    // No position is 0, so this forgets the last nested row. Otherwise an empty cell that starts
    // right after one would get no paragraph mark of its own.
    afterLastRow_ = 0;
    return *this;
}

BlockBuilder& BlockBuilder::EndCell()
{
    // Equality means that nothing was added since the nested row ended, so no further mark is due.
    // Any text in between moves the position on, and its paragraph is then closed here.
    if (NextPosition() != afterLastRow_)
        Text(u"\n");
    records_.rows[openRows_.back().index].cells.back().last = CountOf(records_.text);
    return *this;
}

BlockBuilder& BlockBuilder::EndRow()
{
    openRows_.pop_back();
    afterLastRow_ = NextPosition();
    return *this;
}

BlockBuilder& BlockBuilder::InlineObject(const InlineObjectHeader& header, std::string payload)
{
    records_.inlineObjects.push_back({header, std::move(payload)});
    return Text({&ControlCode::Object, 1});
}

BlockBuilder& BlockBuilder::PositionedObject(PositionedObjectHeader header, std::string payload)
{
    // 0 stands for no anchor, as positions start at 1. It is resolved now because the start of the
    // open paragraph moves with later text.
    if (header.anchor == 0)
        header.anchor = ParagraphStart();
    records_.positionedObjects.push_back({header, std::move(payload)});
    return *this;
}

BlockBuilder& BlockBuilder::Edit(std::function<void(BlockRecords&)> edit)
{
    edits_.push_back(std::move(edit));
    return *this;
}

std::string BlockBuilder::Build() const
{
    // Finish closes the last paragraph and applies the edits. Working on a copy leaves this
    // builder open, so that it can be built again with the same result.
    return BlockBuilder(*this).Finish().Write();
}

uint16_t BlockBuilder::ParagraphStart() const
{
    return records_.paragraphs.empty() ? 1 : static_cast<uint16_t>(records_.paragraphs.back().last + 1);
}

void BlockBuilder::EndParagraph(uint16_t mark)
{
    const uint16_t format =
        FindOrAdd(records_.paragraphFormats, records_.listFormats, paragraphLook_.format, {paragraphLook_.list});
    records_.paragraphs.push_back({format, ParagraphStart(), mark});
    records_.paragraphStyles.push_back({paragraphLook_.style});
}

BlockRecords BlockBuilder::Finish()
{
    // Even an empty block gets one run, of length 0.
    if (records_.runs.empty())
        Text(u"");
    // The last paragraph ends one past the text, where the terminator is written: "ab" gives 1 to
    // 3. After a closing "\n" this adds an empty paragraph.
    EndParagraph(NextPosition());
    if (!records_.sectionMarks.empty())
        records_.sectionMarks.back().last = NextPosition();
    for (const auto& edit : edits_)
        edit(records_);
    return records_;
}

std::string FrameData(const DocumentParts& parts)
{
    std::string blocks;
    for (const BlockBuilder& block : parts.blocks)
        blocks += block.Build();
    HostDocumentHeader header{parts.version, CountOf(parts.blocks)};
    if (!parts.pageObjects.empty()) {
        header.pageObjectCount = CountOf(parts.pageObjects);
        // Page objects follow directly after the blocks, so their offset has the same origin as
        // that of the first block.
        header.pageObjectOffset = header.firstBlockOffset + SizeOf(blocks);
    }
    return Pack(header, blocks, PackRecords(parts.pageObjects), PackProperties(parts));
}

std::string BuildDocument(const DocumentParts& parts)
{
    std::string bytes = Pack(FrameData(parts), CountOf(parts.sections));
    for (const SectionParts& section : parts.sections)
        bytes += PackSection(section);
    return bytes;
}

std::string PictureData(std::string_view extension, std::string_view file)
{
    PictureHeader header;
    extension.copy(header.extension.data(), header.extension.size());
    return WithPictureHeader(header, Pack(uint16_t{0}, file));
}

std::string LinkData(std::string_view ansiName, std::u16string_view name)
{
    const std::string wideName = PackString(name);
    const std::array<uint8_t, 12> trailer{};
    // The ANSI name is stored as given, without an added NUL, while the wide name gets one that
    // its size includes.
    return WithPictureHeader({.linkSize = CountOf(ansiName)},
                             Pack(ansiName, WideLinkHeader{.nameSize = SizeOf(wideName)}, wideName, trailer));
}

std::string OleData(std::string_view storage)
{
    const std::array<uint32_t, 4> trailer{};
    EmbeddedObjectHeader header{.storageSize = SizeOf(storage)};
    // The length counts everything after its own field: the rest of the header, the storage and
    // the trailer.
    header.length = uint32_t{sizeof header + sizeof trailer - sizeof header.length} + header.storageSize;
    return Pack(header, storage, trailer);
}

}  // namespace kvdocx::test
