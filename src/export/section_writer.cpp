/*
 * Builds the w:sectPr elements of the body from the stored section formats. SetRelationship comes
 * first and records each header or footer part together with the page number start found in its
 * text. The story writer then asks EndsBefore as it moves through the text, and
 * WriteSectionProperties writes the current section and steps to the next. Between these calls,
 * Current tells the story writer which page width applies.
 */
#include "export/section_writer.h"

#include "foundation/vocabulary/enum_values.h"
#include "package/export_package.h"

namespace kvdocx {
namespace {

using Fixed = HostSectionFixedPart;
using Token = AttributeToken;

// Nothing where the pages count from 1 or go on.
std::optional<int32_t> FindPageNumberStart(const HostTextBlock& story)
{
    // The first page number marker in the story decides; later ones are not looked at.
    const auto marker = std::ranges::find_if(
        story.markers, [](const HostMarkerRecord& record) { return record.header.kind == HostMarkerKind::PageNumber; });
    if (marker == story.markers.end() || marker->header.value.start == 1)
        return std::nullopt;
    const HostPageNumber value = marker->header.value;
    // A start of 5 gives 5. A start of 0 gives 0 in Arabic style but 1 in any other, since Roman
    // numerals and letters have no zero.
    return value.start != 0 || value.style == HostListKind::Arabic ? +value.start : 1;
}

void WritePageSize(XmlNode properties, const Fixed& fixed)
{
    const XmlNode size = properties.AddChild(ElementToken::pgSz);
    size.SetAttribute(Token::w, static_cast<uint32_t>(fixed.page.width))
        .SetAttribute(Token::h, static_cast<uint32_t>(fixed.page.height));
    // The size is written as stored; the flag adds the attribute and swaps nothing.
    if (fixed.options & Fixed::Landscape)
        size.SetAttribute(Token::orient, Orientation::landscape);
}

void WritePageMargins(XmlNode properties, const Fixed& fixed)
{
    const PageSetup page = fixed.page;
    const XmlNode margins = properties.AddChild(ElementToken::pgMar);
    margins.SetAttribute(Token::top, page.topMargin).SetAttribute(Token::right, page.rightMargin);
    margins.SetAttribute(Token::bottom, page.bottomMargin).SetAttribute(Token::left, page.leftMargin);
    // w:pgMar has one distance for headers and one for footers, so those of the default kind are
    // used for the whole section.
    margins.SetAttribute(Token::header, fixed.distances[DefaultHeader])
        .SetAttribute(Token::footer, fixed.distances[DefaultFooter]);
    margins.SetAttribute(Token::gutter, 0);
}

void WriteUnequalColumns(XmlNode columns, const HostSectionFormat& format)
{
    // Needs a spacing for each column but the last, which gets 0: with three widths,
    // columnSpacings[0] and columnSpacings[1] are read.
    const size_t count = format.columnWidths.size();
    for (size_t index = 0; index < count; ++index) {
        columns.AddChild(ElementToken::col)
            .SetAttribute(Token::w, format.columnWidths[index])
            .SetAttribute(Token::space, index + 1 < count ? format.columnSpacings[index] : 0);
    }
}

void WriteColumns(XmlNode properties, const HostSectionFormat& format)
{
    // Unequal columns need both lists; if either is empty, the columns are written as equal with
    // the common spacing.
    const bool equal = format.columnWidths.empty() || format.columnSpacings.empty();
    const XmlNode columns = properties.AddChild(ElementToken::cols);
    if (equal)
        columns.SetAttribute(Token::space, format.columns.spacing);
    else
        columns.SetAttribute(Token::equalWidth, 0);
    columns.SetAttribute(Token::num, format.columns.count);
    if (format.columns.lineBetween != 0)
        columns.SetAttribute(Token::sep, 1);
    if (!equal)
        WriteUnequalColumns(columns, format);
}

}  // namespace

void SectionWriter::SetRelationship(size_t section, HeaderFooterKind kind, uint32_t id)
{
    // The section must have a story of this kind. Call this before the properties of the section,
    // or of one that shares its part, are written.
    parts_[section][kind] = {id, FindPageNumberStart(*sections_[section].stories[kind])};
}

bool SectionWriter::EndsBefore(size_t block, uint32_t position) const
{
    // Pairs compare by block first, then by position. If the next section starts at block 2,
    // position 10, then (2, 9) gives false, while (2, 10) and (3, 1) give true. In the last
    // section the answer is false.
    return current_ + 1 < sections_.size() &&
           std::pair(sections_[current_ + 1].block, sections_[current_ + 1].first) <= std::pair(block, position);
}

void SectionWriter::WriteSectionProperties(XmlNode parent)
{
    // Needs at least one section. The w:sectPr schema fixes the order of the children, so a new
    // element must go in at its proper place.
    const ExportSection& section = Current();
    const XmlNode properties = parent.AddChild(ElementToken::sectPr);
    WriteReferences(properties);
    if (section.format->fixed.options & Fixed::Continuous)
        properties.AddValue(ElementToken::type, SectionType::continuous);
    WritePageSize(properties, section.format->fixed);
    WritePageMargins(properties, section.format->fixed);
    WritePageNumberStart(properties);
    if (section.format->columns.count > 1)
        WriteColumns(properties, *section.format);
    if (section.titlePage)
        properties.AddChild(ElementToken::titlePg);
    // Comes last, because the calls above read current_. It stops at the final section, so that
    // Current stays valid.
    current_ = std::min(current_ + 1, sections_.size() - 1);
}

const SectionWriter::StoryPart& SectionWriter::CurrentPart(HeaderFooterKind kind) const
{
    // A shared part is looked up under the section that owns it, which supplies both the
    // relationship and the page number start.
    return parts_[Current().sharesPartOf[kind].value_or(current_)][kind];
}

void SectionWriter::WriteReferences(XmlNode properties) const
{
    for (const HeaderFooterKind kind : HeaderFooterSlots) {
        if (const uint32_t id = CurrentPart(kind).relationshipId; id != 0) {
            properties.AddChild(IsHeader(kind) ? ElementToken::headerReference : ElementToken::footerReference)
                .SetAttribute(Token::type, IsFirstPage(kind) ? HeaderFooterType::first : HeaderFooterType::default_)
                .SetAttribute(NamespaceId::Relationships, Token::id, FormatRelationshipId(id));
        }
    }
}

void SectionWriter::WritePageNumberStart(XmlNode properties) const
{
    for (const HeaderFooterKind kind : HeaderFooterSlots) {
        // The first slot with a start wins, so that a section gets at most one w:pgNumType.
        if (const auto start = CurrentPart(kind).pageNumberStart) {
            properties.AddChild(ElementToken::pgNumType).SetAttribute(Token::start, *start);
            return;
        }
    }
}

int64_t TextWidthOf(const ExportSection& section)
{
    const PageSetup page = section.format->fixed.page;
    // A page 12240 wide with margins of 1440 on both sides leaves 9360.
    return int64_t{page.width} - page.leftMargin - page.rightMargin;
}

}  // namespace kvdocx
