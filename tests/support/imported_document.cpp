/*
 * Decodes a host document block into the Imported structs, replacing indexes by the entries they
 * point to and failing the test when the records contradict each other. ImportedDocument::Read
 * takes the header, blocks and properties through ReadContent, then the sections; a frame's
 * payload goes through ReadContent as well, but has no sections. The body and each header or
 * footer are stories, and ReadBlock appends one block at a time to them through the Add functions.
 * Reading moves the cursor on, so the order of the calls must follow the stored layout.
 */
#include "support/imported_document.h"

#include "support/object_layouts.h"

#include <algorithm>
#include <map>

namespace kvdocx::test {
namespace {

// Stored numbers are 1-based: a table of three entries accepts 1 to 3, and 0 fails like any number
// past the end. The result refers into the table.
template <typename Entry>
const Entry& Numbered(const std::vector<Entry>& table, size_t number)
{
    Require(number != 0 && number <= table.size(), "an index lies outside its table");
    return table[number - 1];
}

// A block without a style table gives 0 throughout. Otherwise the table runs parallel to the runs
// or paragraphs, and the index is their 0-based position.
uint16_t StyleAt(const std::vector<HostStyleReference>& styles, size_t index)
{
    return styles.empty() ? 0 : styles[index].styleNumber;
}

std::u16string FaceOf(const HostFontFaceEntry& entry)
{
    const auto face = entry.face;
    // A face that fills the whole array has no NUL; the search then stops at the array's end and
    // all of it is taken.
    return {face.begin(), std::ranges::find(face, u'\0')};
}

// Without the mark at the end.
std::u16string TextBetween(const BlockRecords& block, size_t first, size_t last)
{
    // Positions are 1-based and last is excluded. In "one\ntwo", 1 to 4 gives "one" and 5 to 8
    // gives "two"; 8 is one past the seven stored characters, the place of the final mark, which
    // the text leaves out.
    Require(first != 0 && first <= last && last <= block.text.size() + 1, "a range lies outside the text");
    return block.text.substr(first - 1, last - first);
}

// Ranges include their last position and must join without gaps or overlaps, the final mark
// included. For seven characters, 1 to 4 and 5 to 8 leave next at 9, which is the size plus 2. An
// empty table fails too.
void RequireCover(const auto& ranges, const BlockRecords& block, std::string_view complaint)
{
    size_t next = 1;
    for (const auto& range : ranges) {
        Require(range.first == next, complaint);
        next = range.last + 1;
    }
    Require(next == block.text.size() + 2, complaint);
}

void AddRuns(ImportedStory& story, const BlockRecords& block)
{
    size_t next = 1;
    for (size_t index = 0; index < block.runs.size(); ++index) {
        const HostCharRun& run = block.runs[index];
        Require(run.first == next, "a run does not follow the one before");
        // Moved on before the run is stored, because next then serves as the excluded end of its
        // text. A run at 1 with length 3 ends at 4.
        next += run.length;
        story.runs.push_back({run, TextBetween(block, run.first, next), FaceOf(Numbered(block.faces, run.formatIndex)),
                              Numbered(block.fonts, run.formatIndex).attributes, StyleAt(block.runStyles, index)});
    }
    // Unlike paragraphs, runs stop short of the final mark, hence plus 1 here and not plus 2. An
    // empty text still needs a run.
    Require(!block.runs.empty() && next == block.text.size() + 1, "the runs do not cover the text");
}

std::u16string ListText(const BlockRecords& block, uint16_t number, char16_t character)
{
    // A string number wins over the character. The comparison serves as the repeat count, so a
    // character of 0 gives an empty string and not a NUL.
    return number != 0 ? Numbered(block.strings, number) : std::u16string(character != 0, character);
}

uint16_t SectionAt(const BlockRecords& block, uint16_t position)
{
    // Takes the first mark that ends at or after the position, which relies on the marks being in
    // order; AddParagraphs checks that first. With marks ending at 4 and 8, position 5 belongs to
    // the second.
    const auto mark = std::ranges::find_if(block.sectionMarks, [&](auto entry) { return entry.last >= position; });
    return mark == block.sectionMarks.end() ? 0 : mark->section;
}

void AddParagraphs(ImportedStory& story, const BlockRecords& block)
{
    RequireCover(block.paragraphs, block, "the paragraphs do not cover the text");
    if (!block.sectionMarks.empty())
        RequireCover(block.sectionMarks, block, "the section marks do not cover the text");
    for (size_t index = 0; index < block.paragraphs.size(); ++index) {
        const HostParagraph& paragraph = block.paragraphs[index];
        // The list formats share the paragraph format's index, so there is no separate number to
        // look up.
        const auto list =
            block.listFormats.empty() ? ParagraphListFormat() : Numbered(block.listFormats, paragraph.formatIndex).list;
        story.paragraphs.push_back({paragraph, TextBetween(block, paragraph.first, paragraph.last),
                                    Numbered(block.paragraphFormats, paragraph.formatIndex), list,
                                    ListText(block, list.prefix, list.characterBefore),
                                    ListText(block, list.suffix, list.characterAfter),
                                    StyleAt(block.paragraphStyles, index), SectionAt(block, paragraph.first)});
    }
}

void AddMarkers(ImportedStory& story, const BlockRecords& block)
{
    // A marker can span several runs, whose texts are joined in order: "ab" and "cd" with the same
    // id give "abcd".
    std::map<uint16_t, std::u16string> texts;
    for (const HostCharRun& run : block.runs) {
        if (run.markerId != 0)
            texts[uint16_t{run.markerId}] += block.text.substr(run.first - 1, run.length);
    }
    for (const auto& [header, payload] : block.markers) {
        // Extracting removes the entry, so whatever is left after the loop belongs to ids that no
        // record has. A record without runs gets an empty text.
        const auto text = texts.extract(uint16_t{header.id});
        story.markers.push_back({header, payload, text ? text.mapped() : u""});
    }
    Require(texts.empty(), "a run's marker has no record");
}

void AddRows(ImportedStory& story, const BlockRecords& block)
{
    for (const RowRecord& record : block.rows) {
        ImportedRow& row = story.rows.emplace_back();
        for (const HostTableCell& cell : record.cells) {
            // Only cells within one row must adjoin. Where a row starts is left open, since a
            // nested row lies inside a cell of another.
            Require(row.empty() || cell.first == row.back().last + 1, "a cell does not follow the one before");
            row.push_back(
                {cell, TextBetween(block, cell.first, cell.last), Numbered(block.cellFormats, cell.formatIndex)});
        }
    }
}

void AddObjects(ImportedStory& story, const BlockRecords& block)
{
    // Inline objects pair with object characters in the text. Positioned ones have no such count
    // to meet; they carry an anchor, which may also be the place of the final mark.
    Require(std::ranges::count(block.text, ControlCode::Object) == std::ssize(block.inlineObjects),
            "the object characters and their records differ in number");
    for (const auto& [header, payload] : block.inlineObjects)
        story.inlineObjects.push_back({header, {payload}});
    for (const auto& [header, payload] : block.positionedObjects) {
        Require(header.anchor != 0 && header.anchor <= block.text.size() + 1, "an anchor lies outside the text");
        story.positionedObjects.push_back({header, {payload}});
    }
}

// Returns a copy of the entry. An empty piece is found in any text, so it gives the first entry.
template <typename Entry>
Entry FirstWith(const std::vector<Entry>& entries, std::u16string_view piece)
{
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return entry.text.find(piece) != piece.npos; });
    Require(found != entries.end(), "nothing holds the text that was asked for");
    return *found;
}

std::u16string ReadSizedString(Cursor& cursor, size_t size)
{
    // A cursor of its own keeps the string from reading past its field, and the outer cursor moves
    // on by the full size either way. A size of 0 means that nothing is stored, not even a
    // terminator.
    Cursor field(cursor.Take(size));
    const std::u16string text = size == 0 ? u"" : field.ReadString();
    Require(field.Remaining() == 0, "a string is shorter than its size");
    return text;
}

void ReadProperties(Cursor cursor, ImportedDocument& document)
{
    const HostDocumentProperties header = document.properties = cursor.Read<HostDocumentProperties>();
    document.title = ReadSizedString(cursor, header.titleSize);
    document.baseLocation = ReadSizedString(cursor, header.baseLocationSize);
    while (document.styles.size() < header.styleCount) {
        const auto style = cursor.Read<HostStyleRecord>();
        // A style's size counts the fixed record and the name behind it, so a name of 10 bytes
        // makes it 10 more than the record.
        Require(style.size == sizeof style + style.nameSize, "a style's size is wrong");
        document.styles.push_back({style, ReadSizedString(cursor, style.nameSize), FaceOf(style.face)});
    }
    // The string table comes last in the properties, so by now its size must equal all that
    // remains.
    Require(cursor.Remaining() == header.stringTableSize, "the size of the string table is wrong");
    document.strings = ReadStrings(cursor, header.stringCount);
}

void ReadContent(Cursor& cursor, ImportedDocument& document)
{
    const auto header = cursor.Read<HostDocumentHeader>();
    // The blocks are read straight on from the header, without a seek, so the offset has to point
    // right behind it.
    Require(header.blockCount != 0 && header.firstBlockOffset == sizeof header && header.pageObjectCount == 0,
            "the header is not one that the import writes");
    document.version = header.version;
    while (document.blocks.size() < header.blockCount)
        document.ReadBlock(cursor);
    // A zero word separates the blocks from the properties, which begin with their length in
    // bytes.
    Require(cursor.Read<uint32_t>() == 0, "the properties do not follow the blocks");
    ReadProperties(Cursor(cursor.Take(cursor.Read<uint32_t>())), document);
}

ImportedSection ReadSection(Cursor& sections)
{
    // The size counts its own four bytes and belongs to the fixed part. It is read through a copy
    // of the cursor, so that Take still starts at the size and the fixed part can be read whole.
    Cursor cursor(sections.Take(Cursor(sections).Read<uint32_t>()));
    ImportedSection section{cursor.Read<HostSectionFixedPart>()};
    for (const HeaderFooterKind kind : HeaderFooterKinds) {
        // The shift binds tighter than the mask, so each kind tests its own bit, counted up from
        // HasStory. The stories are stored in the order of this loop, one block each.
        if (section.contents & section.HasStory << kind) {
            section.stories[kind] = ImportedStory();
            section.stories[kind]->ReadBlock(cursor);
        }
    }
    if (cursor.Remaining() != 0) {
        section.columns = cursor.Read<HostColumnTrailer>();
        if (section.contents & section.HasColumnWidths)
            section.columnWidths = cursor.ReadTable<uint32_t>(section.columns->count);
        // Spacings lie between columns, so three columns have three widths but two spacings.
        if (section.contents & section.HasColumnSpacings)
            section.columnSpacings = cursor.ReadTable<uint32_t>(section.columns->count - 1);
    }
    Require(cursor.Remaining() == 0, "a section is longer than its contents");
    return section;
}

}  // namespace

std::string ObjectPayload::PictureExtension() const
{
    const auto extension = Cursor(payload).Read<PictureHeader>().extension;
    // An extension of four letters leaves no room for a NUL and is taken whole.
    return {extension.begin(), std::ranges::find(extension, '\0')};
}

std::string ObjectPayload::PictureFile() const
{
    Require(Cursor(payload).Read<PictureHeader>().linkSize == 0, "the object is a link");
    // The file starts at byte 26: 24 for the header and 2 for the word behind it.
    return payload.substr(sizeof(PictureHeader) + sizeof(uint16_t));
}

std::u16string ObjectPayload::LinkName() const
{
    Cursor cursor(payload);
    // This also steps over the ANSI name, which leaves the cursor at the WideLinkHeader for the
    // next line.
    Require(!cursor.Take(cursor.Read<PictureHeader>().linkSize).empty(), "the object is not a link");
    return ReadSizedString(cursor, cursor.Read<WideLinkHeader>().nameSize);
}

std::string ObjectPayload::OleStorage() const
{
    Cursor cursor(payload);
    const auto header = cursor.Read<EmbeddedObjectHeader>();
    // The tag is compared with the one that a default header carries. The storage follows the
    // header directly.
    Require(header.classTag == EmbeddedObjectHeader().classTag, "the object is not an embedded one");
    return std::string(cursor.Take(header.storageSize));
}

ImportedDocument ObjectPayload::Frame() const
{
    Cursor cursor(payload);
    ImportedDocument frame;
    ReadContent(cursor, frame);
    return frame;
}

ImportedRun ImportedStory::RunWith(std::u16string_view piece) const
{
    return FirstWith(runs, piece);
}

ImportedParagraph ImportedStory::ParagraphWith(std::u16string_view piece) const
{
    return FirstWith(paragraphs, piece);
}

ImportedCell ImportedStory::CellWith(std::u16string_view piece) const
{
    // Cells are gathered in row order, so a piece held by both an outer cell and one nested in it
    // gives the outer cell.
    std::vector<ImportedCell> cells;
    for (const ImportedRow& row : rows)
        cells.insert(cells.end(), row.begin(), row.end());
    return FirstWith(cells, piece);
}

void ImportedStory::ReadBlock(Cursor& cursor)
{
    // Asks for earlier blocks and not for earlier text, since a first block may be empty and still
    // needs a mark after it.
    if (!blocks.empty())
        text += ControlCode::ParagraphMark;
    const BlockRecords& block = blocks.emplace_back(BlockRecords::Read(cursor));
    text += block.text;
    // AddRuns comes before AddMarkers, which cuts text by the runs' positions and relies on their
    // having been checked. Positions stay relative to their own block, not to the joined text.
    for (const auto add : {AddRuns, AddParagraphs, AddMarkers, AddRows, AddObjects})
        add(*this, block);
}

ImportedDocument ImportedDocument::Read(std::string_view block)
{
    Cursor cursor(block);
    ImportedDocument document;
    ReadContent(cursor, document);
    for (const auto count = cursor.Read<uint16_t>(); document.sections.size() < count;)
        document.sections.push_back(ReadSection(cursor));
    Require(!document.sections.empty() && cursor.Remaining() == 0, "the block does not end with its sections");
    // Styles and sections are stored behind the blocks, so these numbers can be checked only now.
    // A 0 passes, as it stands for none.
    for (const ImportedParagraph& paragraph : document.paragraphs) {
        Require(paragraph.section <= document.sections.size(), "a paragraph's section is missing");
        Require(paragraph.style <= document.styles.size(), "a paragraph's style is missing");
    }
    return document;
}

ImportedStyle ImportedDocument::Style(std::u16string_view name) const
{
    const auto found = std::ranges::find(styles, name, &ImportedStyle::name);
    Require(found != styles.end(), "there is no style of that name");
    return *found;
}

std::u16string ImportedDocument::StyleName(uint16_t number) const
{
    return number == 0 ? u"" : Numbered(styles, number).name;
}

ImportedStory ImportedDocument::Story(HeaderFooterKind kind, size_t sectionIndex) const
{
    // A section index past the end makes at() throw, whereas a header or footer that the section
    // lacks fails in the check below.
    const auto& story = sections.at(sectionIndex).stories[kind];
    Require(story.has_value(), "the section has no such header or footer");
    return *story;
}

}  // namespace kvdocx::test
