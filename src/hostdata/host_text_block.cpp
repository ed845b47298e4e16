/*
 * Writes a text block in the host's layout: the text with its length, the size of the remainder,
 * the counts, the tables and then the optional sections. CountsOf announces by flags which
 * optional sections follow, and WriteOptionalSections has to write just those, in its fixed order.
 * DefaultTextBlock makes a block with the minimum of tables for a start.
 */
#include "hostdata/host_text_block.h"

#include "foundation/narrow.h"
#include "hostdata/string_pool.h"

namespace kvdocx {
namespace {

uint16_t CountOf(const auto& table)
{
    // The layout has 16 bits for a count, so the size goes through a check instead of a plain
    // cast.
    return CheckedCount<uint16_t>(table.size());
}

uint16_t FlagIfPresent(const auto& section, uint16_t flag)
{
    return section.empty() ? 0 : flag;
}

HostTableCounts CountsOf(const HostTextBlock& block)
{
    using namespace HostTextFlags;
    // The flag for font faces is set without a test because the faces are written for every block.
    const int flags = FontFaces | FlagIfPresent(block.listFormats, ListFormats) |
                      FlagIfPresent(block.runStyles, RunStyles) |
                      FlagIfPresent(block.paragraphStyles, ParagraphStyles) |
                      FlagIfPresent(block.positionedObjects, PositionedObjects) |
                      FlagIfPresent(block.sectionMarks, SectionMarks) | FlagIfPresent(block.strings, Strings);
    return {CountOf(block.runs),          CountOf(block.fonts),
            CountOf(block.paragraphs),    CountOf(block.paragraphFormats),
            CountOf(block.inlineObjects), CountOf(block.tables),
            CountOf(block.cellFormats),   CountOf(block.markers),
            static_cast<uint16_t>(flags)};
}

// No length is written here, so a record's header must already agree with its payload.
void WriteRecords(ByteWriter& out, const auto& records)
{
    for (const auto& record : records) {
        out.Write(record.header);
        out.WriteTable(record.payload);
    }
}

// Serves the sections that have no place in HostTableCounts. An empty one leaves no count behind,
// not even a zero, as its missing flag tells enough.
void WriteCountIfPresent(ByteWriter& out, const auto& section)
{
    if (!section.empty())
        out.Write(CountOf(section));
}

void WriteTables(ByteWriter& out, const HostTextBlock& block)
{
    out.WriteTable(block.runs);
    for (const FontRecord& font : block.fonts)
        out.Write(block.hasAnsiFaces ? font.EntryWithAnsiFace() : HostFontEntry{font.attributes});
    // The tables keep the order of their counts in CountsOf; both have to change together.
    out.WriteTable(block.paragraphs);
    out.WriteTable(block.paragraphFormats);
    WriteRecords(out, block.inlineObjects);
    for (const HostTable& table : block.tables) {
        out.Write(table.header);
        out.WriteTable(table.cells);
    }
    out.WriteTable(block.cellFormats);
    WriteRecords(out, block.markers);
}

void WriteOptionalSections(ByteWriter& out, const HostTextBlock& block)
{
    for (const FontRecord& font : block.fonts)
        out.Write(HostFontFaceEntry{.face = font.face});
    out.WriteTable(block.listFormats);
    out.WriteTable(block.runStyles);
    out.WriteTable(block.paragraphStyles);
    WriteCountIfPresent(out, block.positionedObjects);
    WriteRecords(out, block.positionedObjects);
    WriteCountIfPresent(out, block.sectionMarks);
    out.WriteTable(block.sectionMarks);
    WriteCountIfPresent(out, block.strings);
    WriteStringList(out, block.strings);
}

}  // namespace

void HostTextBlock::Write(ByteWriter& out) const
{
    // Runs twice, first to measure and then to write, because the size stands before the data.
    // Both runs must give the same bytes.
    const auto writeRest = [this](ByteWriter& rest) {
        rest.Write(CountsOf(*this));
        WriteTables(rest, *this);
        WriteOptionalSections(rest, *this);
    };
    out.Write(HostTextHeader{CountOf(text)});
    out.WriteString(text);
    out.Write(CheckedSize(MeasureBytes(writeRest)));
    writeRest(out);
}

HostTextBlock DefaultTextBlock()
{
    constexpr int DefaultTabInterval = 1134;
    // One default entry in each of these tables, with the text left empty.
    HostTextBlock block{
        .runs = {{}}, .fonts = {{}}, .paragraphs = {{}}, .paragraphFormats = {{}}, .hasAnsiFaces = true};
    block.fonts.front().SetFace(u"Arial");
    block.fonts.front().attributes.pitchAndFamily = PitchAndFamily::Roman | PitchAndFamily::Variable;
    // Fills all 14 entries, from 1134 to 15876 twips.
    FillTabStops(block.paragraphFormats.front().tabStops, 0, DefaultTabInterval, DefaultTabInterval);
    return block;
}

}  // namespace kvdocx
