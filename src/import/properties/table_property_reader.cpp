/*
 * Reads the properties of tables, rows and cells into three kinds of caller-owned token stream.
 * Enter, or Start for a table, clears the stream and remembers it; the matching child handler then
 * dispatches on the element and merges the reader's answer into stated. Borders and margins are
 * entered as nested elements, whose handlers write through borders_ and margins_ into the stream
 * that was being read. The origin is shared too, and a new Enter replaces it, so one element's
 * properties must be finished before the next are entered.
 */
#include "import/properties/table_property_reader.h"

#include "foundation/narrow.h"
#include "foundation/numbers.h"

namespace kvdocx {

void TablePropertyReader::Start(TableTokenStream& tokens, PropertyOrigin origin)
{
    table_ = &(tokens = {});
    origin_ = origin;
}

void TablePropertyReader::Enter(TableTokenStream& tokens, PropertyOrigin origin, Handler end)
{
    Start(tokens, origin);
    sax_.EnterElement(Bind<&TablePropertyReader::OnTablePropertiesChild>(this), end);
}

void TablePropertyReader::Enter(RowTokenStream& tokens, PropertyOrigin origin, Handler end)
{
    row_ = &(tokens = {});
    origin_ = origin;
    sax_.EnterElement(Bind<&TablePropertyReader::OnRowPropertiesChild>(this), end);
}

void TablePropertyReader::Enter(CellTokenStream& tokens, PropertyOrigin origin, Handler end)
{
    cell_ = &(tokens = {});
    origin_ = origin;
    sax_.EnterElement(Bind<&TablePropertyReader::OnCellPropertiesChild>(this), end);
}

// A stream counts as stated only when some child recorded a value: an element that gives none records nothing.
void TablePropertyReader::OnTablePropertiesChild()
{
    // The flag is sticky: a later child that records nothing cannot clear it.
    table_->stated |= ReadTableProperty();
}

void TablePropertyReader::OnRowPropertiesChild()
{
    row_->stated |= ReadRowProperty();
}

void TablePropertyReader::OnCellPropertiesChild()
{
    cell_->stated |= ReadCellProperty();
}

bool TablePropertyReader::ReadTableProperty()
{
    switch (sax_.WordElement()) {
    case ElementToken::jc: return ReadAlignment(table_->alignment);
    case ElementToken::tblW: table_->width = ReadWidth(); return true;
    case ElementToken::tblInd: table_->indent = ReadWidthTwips(); return true;
    // Entering is enough to count as stated, whatever the children turn out to hold, so an empty
    // element counts too.
    case ElementToken::tblBorders: EnterBorders(table_->borders); return true;
    case ElementToken::tblCellMar: EnterMargins(table_->cellMargins, table_->hasCellMargins); return true;
    case ElementToken::shd: return table_->shading.ReadShading(sax_);
    case ElementToken::tblStyleColBandSize: return ReadBandSize(table_->columnBandSize);
    case ElementToken::tblStyleRowBandSize: return ReadBandSize(table_->rowBandSize);
    case ElementToken::tblLook: return ReadLook();
    // No field holds this, but its presence still marks the stream as stated.
    case ElementToken::bidiVisual: return true;
    case ElementToken::tblLayout: return sax_.FindAttribute(AttributeToken::type).has_value();
    default: return false;
    }
}

bool TablePropertyReader::ReadRowProperty()
{
    switch (sax_.WordElement()) {
    case ElementToken::jc: return ReadAlignment(row_->alignment);
    case ElementToken::gridBefore: return ReadCount(row_->gridBefore);
    // The value is not kept; having one only marks the row as stated.
    case ElementToken::gridAfter: return sax_.ReadVal().has_value();
    case ElementToken::wBefore: row_->widthBefore = ReadWidth(); return true;
    case ElementToken::trHeight: row_->height = ReadHeight(); return true;
    case ElementToken::cantSplit: row_->cantSplit = sax_.ReadBoolVal(); return true;
    case ElementToken::wAfter: return true;
    default: return false;
    }
}

bool TablePropertyReader::ReadCellProperty()
{
    switch (sax_.WordElement()) {
    case ElementToken::tcW: cell_->width = ReadWidth(); return true;
    case ElementToken::gridSpan: return ReadCount(cell_->gridSpan);
    case ElementToken::hMerge: return ReadMerge(cell_->horizontalMerge);
    case ElementToken::vMerge: return ReadMerge(cell_->verticalMerge);
    case ElementToken::tcBorders: EnterBorders(cell_->borders); return true;
    case ElementToken::tcMar: EnterMargins(cell_->margins, cell_->hasMargins); return true;
    case ElementToken::shd: return cell_->shading.ReadShading(sax_);
    case ElementToken::vAlign: return ReadVerticalAlignment();
    default: return false;
    }
}

// Only w:val counts: four hexadecimal digits, which give 0 when they are not.
bool TablePropertyReader::ReadLook() const
{
    constexpr size_t LookDigits = 4;
    const auto look = sax_.ReadVal();
    if (look)
        table_->look = ParseHexDigits(*look, LookDigits).value_or(0);
    return look.has_value();
}

bool TablePropertyReader::ReadVerticalAlignment() const
{
    if (!sax_.ReadVal())
        return false;
    cell_->verticalAlignment = sax_.ReadEnum<VerticalAlignCell>().value_or(VerticalAlignCell::top);
    return true;
}

void TablePropertyReader::EnterBorders(BorderTokens& borders)
{
    // OnBorderChild takes no arguments, so its target goes through this member; that lets tables
    // and cells share the handler.
    borders_ = &borders;
    sax_.EnterElement(Bind<&TablePropertyReader::OnBorderChild>(this));
}

void TablePropertyReader::OnBorderChild()
{
    if (const auto side = SideOf(sax_.WordElement()))
        (*borders_)[*side] = ReadBorderAttributes(sax_);
}

void TablePropertyReader::EnterMargins(MarginTokens& margins, bool& present)
{
    margins_ = &margins;
    present = true;
    sax_.EnterElement(Bind<&TablePropertyReader::OnCellMarginChild>(this));
}

void TablePropertyReader::OnCellMarginChild()
{
    // MarginTokens has room for the outer sides only, so an inner side would index past its end.
    if (const auto side = SideOf(sax_.WordElement()); side && *side < OuterSideCount)
        (*margins_)[*side] = ReadWidthTwips();
}

WidthValue TablePropertyReader::ReadWidth() const
{
    WidthValue width{WidthType::dxa};
    while (const auto attribute = sax_.NextAttribute()) {
        if (attribute->token == AttributeToken::w) {
            width.value = ParseIntSaturated(attribute->value);
        } else if (attribute->token == AttributeToken::type) {
            const auto type = FindValue<WidthType>(attribute->value);
            // A known type keeps the value read so far, so w:w and w:type may come in either
            // order.
            width = type ? WidthValue{*type, width.value} : WidthValue{WidthType::dxa};
        }
    }
    return width;
}

int32_t TablePropertyReader::ReadWidthTwips() const
{
    const WidthValue width = ReadWidth();
    // There is no reference width here to resolve a pct against, so any type but dxa becomes 0.
    return width.type == WidthType::dxa ? width.value : 0;
}

bool TablePropertyReader::ReadAlignment(std::optional<Justification>& alignment) const
{
    // Without w:val the alignment stays as it was; an unknown value is stored as
    // UnknownJustification rather than as left.
    if (!sax_.ReadVal())
        return false;
    alignment = sax_.ReadEnum<Justification>().value_or(UnknownJustification);
    return true;
}

bool TablePropertyReader::ReadCount(std::optional<int32_t>& count) const
{
    const auto value = sax_.ReadIntVal();
    // No range is checked here, so whoever uses the count must expect zero or a negative number.
    Overlay(count, value);
    return value.has_value();
}

bool TablePropertyReader::ReadBandSize(std::optional<int32_t>& size) const
{
    const auto value = sax_.ReadIntVal();
    // A recorded size of 0 is dropped and leaves the field as it was, while a direct 0 becomes 1;
    // a size of 3 is kept from either origin.
    if (!value || (*value <= 0 && origin_ == PropertyOrigin::Recorded))
        return false;
    size = std::max(*value, 1);
    return true;
}

// A value that is not a merge is still recorded, though it merges nothing.
bool TablePropertyReader::ReadMerge(MergeFlags& merge) const
{
    const bool valued = sax_.ReadVal().has_value();
    const auto value = sax_.ReadEnum<VerticalMerge>();
    merge.starts |= value == VerticalMerge::restart;
    // A direct merge element with no value continues the merge, while a recorded one without a
    // value does nothing. The flags are only ever added to, so repeated elements in one cell
    // combine.
    merge.continues |= value == VerticalMerge::continue_ || (!valued && origin_ == PropertyOrigin::Direct);
    return valued || origin_ == PropertyOrigin::Direct;
}

// The host knows only minimum heights.
uint16_t TablePropertyReader::ReadHeight() const
{
    // A missing rule counts as atLeast, but an unknown rule or auto gives 0.
    const auto stated = sax_.FindAttribute(AttributeToken::hRule);
    const auto rule = stated ? FindValue<HeightRule>(*stated) : HeightRule::atLeast;
    if (!rule || rule == HeightRule::auto_)
        return 0;
    // The sign is dropped in 64 bits, where even -2147483648 has a positive counterpart: -300
    // gives 300, and -70000 saturates to 65535.
    return Saturate<uint16_t>(std::abs(int64_t{sax_.ReadIntVal().value_or(0)}));
}

}  // namespace kvdocx
