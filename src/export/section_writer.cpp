#include "export/section_writer.h"

#include "foundation/vocabulary/enum_values.h"
#include "package/export_package.h"

#include <numeric>

namespace kvdocx {
namespace {

using Fixed = HostSectionFixedPart;
using Token = AttributeToken;

// Nothing where the pages count from 1 or go on.
std::optional<int32_t> FindPageNumberStart(const HostTextBlock& story)
{
    const auto marker = std::ranges::find_if(
        story.markers, [](const HostMarkerRecord& record) { return record.header.kind == HostMarkerKind::PageNumber; });
    if (marker == story.markers.end() || marker->header.value.start == 1)
        return std::nullopt;
    const HostPageNumber value = marker->header.value;
    return value.start != 0 || value.style == HostListKind::Arabic ? +value.start : 1;
}

void WritePageNumberStart(XmlNode properties, const ExportSection& section)
{
    for (const HeaderFooterKind kind : HeaderFooterSlots) {
        if (const auto start = section.stories[kind] ? FindPageNumberStart(*section.stories[kind]) : std::nullopt) {
            properties.AddChild(ElementToken::pgNumType).SetAttribute(Token::start, *start);
            return;
        }
    }
}

void WritePage(XmlNode properties, Fixed fixed)
{
    const PageSetup page = fixed.page;
    const XmlNode size = properties.AddChild(ElementToken::pgSz);
    size.SetAttribute(Token::w, static_cast<uint32_t>(page.width))
        .SetAttribute(Token::h, static_cast<uint32_t>(page.height));
    if (fixed.options & Fixed::Landscape)
        size.SetAttribute(Token::orient, Orientation::landscape);

    const XmlNode margins = properties.AddChild(ElementToken::pgMar);
    margins.SetAttribute(Token::top, page.topMargin).SetAttribute(Token::right, page.rightMargin);
    margins.SetAttribute(Token::bottom, page.bottomMargin).SetAttribute(Token::left, page.leftMargin);
    margins.SetAttribute(Token::header, fixed.distances[DefaultHeader])
        .SetAttribute(Token::footer, fixed.distances[DefaultFooter]);
    margins.SetAttribute(Token::gutter, 0);
}

// The last column that can be written takes the widths of all that follow.
void WriteUnequalColumns(XmlNode columns, const HostSectionFormat& format, size_t count)
{
    const auto write = [&](uint64_t width, uint32_t spacing) {
        columns.AddChild(ElementToken::col).SetAttribute(Token::w, width).SetAttribute(Token::space, spacing);
    };
    for (size_t index = 0; index + 1 < count; ++index)
        write(format.columnWidths[index], format.columnSpacings[index]);
    const auto rest = std::span(format.columnWidths).subspan(count - 1);
    write(std::accumulate(rest.begin(), rest.end(), uint64_t{0}), 0);
}

void WriteColumns(XmlNode properties, const HostSectionFormat& format)
{
    const size_t count = std::min<size_t>(format.columns.count, MaxColumns);
    const bool equal = format.columnWidths.empty() || format.columnSpacings.empty();
    const XmlNode columns = properties.AddChild(ElementToken::cols);
    if (equal)
        columns.SetAttribute(Token::space, format.columns.spacing);
    else
        columns.SetAttribute(Token::equalWidth, 0);
    columns.SetAttribute(Token::num, count);
    if (format.columns.lineBetween != 0)
        columns.SetAttribute(Token::sep, 1);
    if (!equal)
        WriteUnequalColumns(columns, format, count);
}

}  // namespace

bool SectionWriter::EndsBefore(size_t block, uint32_t position) const
{
    return current_ + 1 < sections_.size() &&
           std::pair(sections_[current_ + 1].block, sections_[current_ + 1].first) <= std::pair(block, position);
}

void SectionWriter::WriteSectionProperties(XmlNode parent)
{
    const ExportSection& section = Current();
    const XmlNode properties = parent.AddChild(ElementToken::sectPr);
    WriteReferences(properties);
    if (section.format->fixed.options & Fixed::Continuous)
        properties.AddValue(ElementToken::type, SectionType::continuous);
    WritePage(properties, section.format->fixed);
    WritePageNumberStart(properties, section);
    if (section.format->columns.count > 1)
        WriteColumns(properties, *section.format);
    if (section.titlePage)
        properties.AddChild(ElementToken::titlePg);
    current_ = std::min(current_ + 1, sections_.size() - 1);
}

void SectionWriter::WriteReferences(XmlNode properties) const
{
    for (const HeaderFooterKind kind : HeaderFooterSlots) {
        if (const uint32_t id = relationships_[current_][kind]; id != 0) {
            properties.AddChild(IsHeader(kind) ? ElementToken::headerReference : ElementToken::footerReference)
                .SetAttribute(Token::type, IsFirstPage(kind) ? HeaderFooterType::first : HeaderFooterType::default_)
                .SetAttribute(NamespaceId::Relationships, Token::id, FormatRelationshipId(id));
        }
    }
}

int64_t TextWidthOf(const ExportSection& section)
{
    const PageSetup page = section.format->fixed.page;
    return int64_t{page.width} - page.leftMargin - page.rightMargin;
}

}  // namespace kvdocx
