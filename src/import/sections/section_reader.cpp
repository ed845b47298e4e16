/*
 * Fills a new section record from the children of a section properties element while the parser
 * walks over them. StartSection adds the record and registers the callbacks, each child goes by
 * its token to the method that reads it into the current section, and the closing callback
 * normalizes the result. Header and footer references are stored only as part numbers here.
 */
#include "import/sections/section_reader.h"

#include "foundation/numbers.h"
#include "hostdata/number_formats.h"
#include "import/properties/overlay.h"

namespace kvdocx {

void SectionReader::StartSection()
{
    // The record has to be there before the element is entered, because the callbacks find it
    // through Current().
    sections_.NewSection();
    sax_.EnterElement(Bind<&SectionReader::OnSectionChild>(this), Bind<&SectionReader::EndSection>(this));
}

void SectionReader::OnSectionChild()
{
    SectionRecord& section = sections_.Current();
    switch (sax_.WordElement()) {
    case ElementToken::pgSz: ReadPageSize(section); break;
    case ElementToken::pgMar: ReadPageMargins(section); break;
    case ElementToken::cols: ReadColumns(section); break;
    case ElementToken::titlePg: section.titlePage = sax_.ReadBoolVal(); break;
    case ElementToken::type: Overlay(section.type, sax_.ReadEnum<SectionType>()); break;
    case ElementToken::pgNumType: ReadPageNumbers(section); break;
    case ElementToken::headerReference: ReadReference(RelationshipType::Header, DefaultHeader); break;
    case ElementToken::footerReference: ReadReference(RelationshipType::Footer, DefaultFooter); break;
    default: break;
    }
}

void SectionReader::ReadPageSize(SectionRecord& section)
{
    // An empty optional compares as less than any number, so a missing width is passed over just
    // like a zero or negative one.
    if (const auto width = sax_.ReadInt(AttributeToken::w); width > 0)
        Overlay(section.pageWidth, width);
    if (const auto height = sax_.ReadInt(AttributeToken::h); height > 0)
        Overlay(section.pageHeight, height);
    Overlay(section.orientation, sax_.ReadEnum<Orientation>(AttributeToken::orient));
}

void SectionReader::ReadPageMargins(SectionRecord& section)
{
    // Negative margins are taken as they come; Normalize drops their sign once the page size is
    // known.
    Overlay(section.leftMargin, sax_.ReadInt(AttributeToken::left));
    Overlay(section.topMargin, sax_.ReadInt(AttributeToken::top));
    Overlay(section.rightMargin, sax_.ReadInt(AttributeToken::right));
    Overlay(section.bottomMargin, sax_.ReadInt(AttributeToken::bottom));
    Overlay(section.headerDistance, sax_.ReadInt(AttributeToken::header));
    Overlay(section.footerDistance, sax_.ReadInt(AttributeToken::footer));
}

void SectionReader::ReadColumns(SectionRecord& section)
{
    while (const auto attribute = sax_.NextAttribute()) {
        const std::u16string_view value = attribute->value;
        switch (attribute->token) {
        case AttributeToken::space: section.columnSpacing = std::max(ParseIntSaturated(value), 0); break;
        case AttributeToken::sep: section.lineBetweenColumns = ParseOnOffOrTrue(value); break;
        case AttributeToken::equalWidth: section.equalColumns = ParseOnOffOrTrue(value); break;
        case AttributeToken::num: section.columnCount = std::clamp(ParseIntSaturated(value), 1, MaxColumns); break;
        default: break;
        }
    }
    // Waits until all attributes are read, since equalWidth decides whether the children matter:
    // equal columns are fully described by their count and spacing.
    section.columns.clear();
    if (!section.equalColumns)
        sax_.EnterElement(Bind<&SectionReader::OnColumnsChild>(this));
}

void SectionReader::OnColumnsChild()
{
    auto& columns = sections_.Current().columns;
    const int32_t width = sax_.ReadInt(AttributeToken::w).value_or(0);
    // A width of 0 or none adds no column, while a negative width adds one of width 0. Columns
    // beyond MaxColumns are dropped.
    if (sax_.WordElement() == ElementToken::col && width != 0 && std::ssize(columns) < MaxColumns)
        columns.push_back({std::max(width, 0), std::max(sax_.ReadInt(AttributeToken::space).value_or(0), 0)});
}

void SectionReader::ReadPageNumbers(SectionRecord& section)
{
    // Asks for the attribute itself, so that its absence leaves the format alone.
    if (sax_.FindAttribute(AttributeToken::fmt))
        section.pageNumberFormat = HostListKindOf(sax_.ReadEnum<ListNumberFormat>(AttributeToken::fmt));
    Overlay(section.pageNumberStart, sax_.ReadInt(AttributeToken::start));
}

void SectionReader::ReadReference(RelationshipType type, HeaderFooterKind kind)
{
    const auto pages = sax_.ReadEnum<HeaderFooterType>(AttributeToken::type);
    // References for even pages are skipped, as are those without a usable type.
    if (!pages || pages == HeaderFooterType::even)
        return;
    const std::u16string_view id = sax_.ReadText(AttributeToken::id);
    // An id is looked up once for headers and once for footers; later sections that use it get the
    // stored part number.
    const auto [entry, isNew] = partById_[kind].try_emplace(std::u16string(id));
    if (isNew)
        entry->second = sections_.AddPartName(opc_.FindTarget(id, type, TargetMode::Internal).value_or(u""));
    // Part 0 stands for none, so a reference without a target leaves the part taken over from the
    // previous section.
    if (entry->second != 0)
        sections_.Current().headersAndFooters[pages == HeaderFooterType::first ? FirstPageKind(kind) : kind].part =
            entry->second;
}

}  // namespace kvdocx
