/*
 * Converts between the bytes of a host block and BlockRecords, a set of plain tables. Write emits
 * the characters, the length of the tables, their counts and then the tables, with optional
 * sections announced by flags. Read follows the same order and throws through Require when the
 * data is short, has bytes left over or uses a form that it does not accept. No offsets are
 * stored, so both directions have to change together.
 */
#include "support/block_records.h"

namespace kvdocx::test {
namespace {

template <typename Header>
std::vector<WithPayload<Header>> ReadRecords(Cursor& cursor, size_t count)
{
    std::vector<WithPayload<Header>> records;
    while (records.size() < count) {
        const auto header = cursor.Read<Header>();
        // The payload is copied, so that the record does not depend on the bytes that the cursor
        // views.
        records.push_back({header, std::string(cursor.Take(header.payloadLength))});
    }
    return records;
}

void ReadTables(Cursor& cursor, const HostTableCounts& counts, BlockRecords& block)
{
    // The counts say how long a table is but not where it starts, so this order must be the one in
    // which Write packs them.
    block.runs = cursor.ReadTable<HostCharRun>(counts.runs);
    block.fonts = cursor.ReadTable<HostFontEntry>(counts.fonts);
    block.paragraphs = cursor.ReadTable<HostParagraph>(counts.paragraphs);
    block.paragraphFormats = cursor.ReadTable<HostParagraphFormat>(counts.paragraphFormats);
    block.inlineObjects = ReadRecords<InlineObjectHeader>(cursor, counts.inlineObjects);
    while (block.rows.size() < counts.tables) {
        const auto header = cursor.Read<HostTableHeader>();
        // Widened before multiplying, since 65,535 rows of 65,535 columns would overflow an int.
        block.rows.push_back({cursor.ReadTable<HostTableCell>(size_t{header.rows} * header.columns), header.rows});
    }
    block.cellFormats = cursor.ReadTable<HostCellFormat>(counts.cellFormats);
    block.markers = ReadRecords<TaggedEntryHeader>(cursor, counts.markers);
}

void ReadOptionalSections(Cursor& cursor, const HostTableCounts& counts, BlockRecords& block)
{
    using namespace HostTextFlags;
    // These sections run parallel to a table that is already counted, so they carry no count. The
    // ones read through stored begin with a count of their own, which that call takes from the
    // cursor.
    const auto known = [&](uint16_t flag, size_t count) { return counts.flags & flag ? count : 0; };
    const auto stored = [&](uint16_t flag) { return counts.flags & flag ? cursor.Read<uint16_t>() : 0; };
    // Both would lie between sections read below. Passing over them unread would shift whatever
    // comes after.
    Require(!(counts.flags & (CodePage | NestedTables)), "a block has a section that only the host writes");
    block.faces = cursor.ReadTable<HostFontFaceEntry>(known(FontFaces, counts.fonts));
    block.listFormats = cursor.ReadTable<HostListFormat>(known(ListFormats, counts.paragraphFormats));
    block.runStyles = cursor.ReadTable<HostStyleReference>(known(RunStyles, counts.runs));
    block.paragraphStyles = cursor.ReadTable<HostStyleReference>(known(ParagraphStyles, counts.paragraphs));
    block.positionedObjects = ReadRecords<PositionedObjectHeader>(cursor, stored(PositionedObjects));
    block.sectionMarks = cursor.ReadTable<HostSectionMark>(stored(SectionMarks));
    block.strings = ReadStrings(cursor, stored(Strings));
}

std::string PackRows(const std::vector<RowRecord>& rows)
{
    std::string bytes;
    // The column count is derived: 6 cells in 2 rows give 3 columns. The row count must therefore
    // not be 0.
    for (const RowRecord& row : rows)
        bytes += Pack(HostTableHeader{row.rows, static_cast<uint16_t>(row.cells.size() / row.rows)}, row.cells);
    return bytes;
}

std::string Counted(const auto& table, const std::string& bytes)
{
    // An empty table yields no bytes rather than a count of 0, which keeps its flag clear in
    // Write.
    return table.empty() ? "" : Pack(CountOf(table), bytes);
}

}  // namespace

std::string PackStrings(const std::vector<std::u16string>& strings)
{
    std::string bytes;
    for (const std::u16string& text : strings)
        bytes += PackString(text);
    return bytes;
}

std::vector<std::u16string> ReadStrings(Cursor& cursor, size_t count)
{
    std::vector<std::u16string> strings;
    // An empty string still counts as an entry and takes a single NUL.
    while (strings.size() < count)
        strings.push_back(cursor.ReadString());
    return strings;
}

BlockRecords BlockRecords::Read(Cursor& cursor)
{
    const auto header = cursor.Read<HostTextHeader>();
    Require(header.characterSize == sizeof(char16_t), "a block's text is not UTF-16");
    const auto units = cursor.ReadTable<char16_t>(header.length);
    Require(cursor.Read<char16_t>() == ControlCode::Terminator, "a block has no terminator");

    BlockRecords block{.text{units.begin(), units.end()}};
    // A cursor of their own confines the tables to the declared length, and leaves the outer
    // cursor right behind the block whatever they contain.
    Cursor tables(cursor.Take(cursor.Read<uint32_t>()));
    const auto counts = tables.Read<HostTableCounts>();
    ReadTables(tables, counts, block);
    ReadOptionalSections(tables, counts, block);
    Require(tables.Remaining() == 0, "a block is longer than its tables");
    return block;
}

std::string BlockRecords::Write() const
{
    using namespace HostTextFlags;
    // The sections are written in the order listed, which ReadOptionalSections relies on.
    const std::pair<uint16_t, std::string> sections[] = {
        {FontFaces, Pack(faces)},
        {CodePage, Pack(codePage)},
        {ListFormats, Pack(listFormats)},
        {RunStyles, Pack(runStyles)},
        {ParagraphStyles, Pack(paragraphStyles)},
        {NestedTables, Counted(nestedRows, PackRows(nestedRows))},
        {PositionedObjects, Counted(positionedObjects, PackRecords(positionedObjects))},
        {SectionMarks, Counted(sectionMarks, Pack(sectionMarks))},
        {Strings, Counted(strings, PackStrings(strings))},
    };
    HostTableCounts counts{CountOf(runs),          CountOf(fonts), CountOf(paragraphs),  CountOf(paragraphFormats),
                           CountOf(inlineObjects), CountOf(rows),  CountOf(cellFormats), CountOf(markers)};
    std::string tables = Pack(runs, fonts, paragraphs, paragraphFormats, PackRecords(inlineObjects), PackRows(rows),
                              cellFormats, PackRecords(markers));
    for (const auto& [flag, bytes] : sections) {
        // The flag follows from the bytes, so an empty section leaves no trace. The counts are
        // packed after this loop, when the flags are complete.
        if (!bytes.empty())
            counts.flags |= flag;
        tables += bytes;
    }
    // Narrow text, when set, replaces the UTF-16 text, with a character size of 1 and a one-byte
    // NUL. Read does not accept such a block.
    const std::string characters = narrowText ? Pack(HostTextHeader{CountOf(*narrowText), 1}, *narrowText, '\0')
                                              : Pack(HostTextHeader{CountOf(text)}, PackString(text));
    // The stored length covers the counts and tables but not its own four bytes.
    return Pack(characters, static_cast<uint32_t>(sizeof counts + tables.size()), counts, tables);
}

}  // namespace kvdocx::test
