/*
 * Lays out the host's document block in two passes: each section is first turned into a section
 * format in memory, then the header, text blocks, document properties, section count and section
 * formats go to the writer in that order. The first pass moves header and footer content out of
 * the sections, so it suits only one run per set of sections. The write callback afterwards reads
 * the finished formats and does not touch the sections again.
 */
#include "import/output/document_block.h"

namespace kvdocx {
namespace {

using Fixed = HostSectionFixedPart;

void SetStories(HostSectionFormat& format, SectionRecord& section)
{
    for (const HeaderFooterKind kind : HeaderFooterKinds) {
        const HeaderFooter& slot = section.headersAndFooters[kind];
        if (slot.story)
            format.stories[kind] = std::make_unique<HostTextBlock>(std::move(slot.story->content));
        format.fixed.distances[kind] =
            Saturate<int16_t>(IsHeader(kind) ? section.headerDistance : section.footerDistance);
        format.fixed.links[kind] = CheckedCount<uint16_t>(slot.link);
        // Each kind has a bit of its own: InheritsStory shifted left by the kind's number.
        format.fixed.options |= slot.sameAsPrevious ? Fixed::InheritsStory << kind : 0;
    }
    // Without a story for the title page, the host would show the usual one there.
    for (const HeaderFooterKind kind : {DefaultHeader, DefaultFooter}) {
        if (section.titlePage && section.headersAndFooters[kind].Exists() &&
            !section.headersAndFooters[FirstPageKind(kind)].Exists())
            format.stories[FirstPageKind(kind)] = std::make_unique<HostTextBlock>(DefaultTextBlock());
    }
}

void SetColumns(HostSectionFormat& format, const SectionRecord& section)
{
    // A single column is flagged as equal too, and the column data then stays at its defaults.
    if (section.columnCount == 1 || section.equalColumns)
        format.fixed.options |= Fixed::EqualColumns;
    if (section.columnCount == 1)
        return;
    format.columns.count = static_cast<uint16_t>(section.columnCount);
    format.columns.lineBetween = section.lineBetweenColumns ? HostColumnTrailer::LineWidth : 0;
    if (section.equalColumns) {
        format.columns.spacing = section.columnSpacing;
        return;
    }
    for (const TextColumn& column : section.columns) {
        format.columnWidths.push_back(column.width);
        format.columnSpacings.push_back(column.spacing);
    }
    // N columns have N - 1 gaps, so the last column's spacing is dropped: three columns give three
    // widths and two spacings. The list must not be empty here.
    format.columnSpacings.pop_back();
}

std::vector<HostSectionFormat> PrepareSectionRecords(std::span<SectionRecord> sections, uint16_t hostVersion)
{
    std::vector<HostSectionFormat> formats;
    formats.reserve(sections.size());
    for (SectionRecord& section : sections) {
        HostSectionFormat& format = formats.emplace_back();
        const bool samePage = section.type == SectionType::continuous || section.type == SectionType::nextColumn;
        format.fixed.page = section.Page();
        // This assigns the options, so it has to come before SetStories and SetColumns, which only
        // OR their flags in.
        format.fixed.options = (samePage ? Fixed::Continuous : Fixed::NewPage) |
                               (section.orientation == Orientation::portrait ? Fixed::Portrait : Fixed::Landscape);
        SetStories(format, section);
        // For an older host the column data keeps its defaults, whatever the section states.
        if (hostVersion >= HostVersion1500)
            SetColumns(format, section);
    }
    return formats;
}

}  // namespace

void WriteHeaderAndBlocks(ByteWriter& out, uint16_t hostVersion, std::span<const TextBlock> blocks)
{
    out.Write(HostDocumentHeader{hostVersion, CheckedCount<uint16_t>(blocks.size())});
    for (const TextBlock& block : blocks)
        block.content.Write(out);
}

GlobalOutput BuildHostDocumentBlock(uint16_t hostVersion, std::span<const TextBlock> body,
                                    const DocumentPropertiesRecord& properties, std::span<SectionRecord> sections)
{
    const std::vector<HostSectionFormat> formats = PrepareSectionRecords(sections, hostVersion);
    return BuildGlobalOutput([&](ByteWriter& out) {
        WriteHeaderAndBlocks(out, hostVersion, body);
        properties.Serialize(out);
        out.Write(CheckedCount<uint16_t>(formats.size()));
        for (const HostSectionFormat& format : formats)
            format.Write(out, hostVersion);
    });
}

}  // namespace kvdocx
