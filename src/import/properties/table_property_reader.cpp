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

void TablePropertyReader::OnTablePropertiesChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::jc: ReadAlignment(table_->alignment); break;
    case ElementToken::tblW: table_->width = ReadWidth(); break;
    case ElementToken::tblInd: table_->indent = ReadWidthTwips(); break;
    case ElementToken::tblBorders: EnterBorders(table_->borders); break;
    case ElementToken::tblCellMar: EnterMargins(table_->cellMargins, table_->hasCellMargins); break;
    case ElementToken::shd: table_->shading.ReadShading(sax_); break;
    case ElementToken::tblStyleColBandSize: ReadBandSize(table_->columnBandSize); break;
    case ElementToken::tblStyleRowBandSize: ReadBandSize(table_->rowBandSize); break;
    case ElementToken::tblLook: ReadLook(); break;
    case ElementToken::bidiVisual:
    case ElementToken::tblLayout: break;
    default: return;
    }
    table_->stated = true;
}

void TablePropertyReader::OnRowPropertiesChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::jc: ReadAlignment(row_->alignment); break;
    case ElementToken::gridBefore: Overlay(row_->gridBefore, sax_.ReadIntVal()); break;
    case ElementToken::wBefore: row_->widthBefore = ReadWidth(); break;
    case ElementToken::trHeight: row_->height = ReadHeight(); break;
    case ElementToken::cantSplit: row_->cantSplit = sax_.ReadBoolVal(); break;
    case ElementToken::gridAfter:
    case ElementToken::wAfter: break;
    default: return;
    }
    row_->stated = true;
}

void TablePropertyReader::OnCellPropertiesChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::tcW: cell_->width = ReadWidth(); break;
    case ElementToken::gridSpan: Overlay(cell_->gridSpan, sax_.ReadIntVal()); break;
    case ElementToken::hMerge: ReadMerge(cell_->horizontalMerge); break;
    case ElementToken::vMerge: ReadMerge(cell_->verticalMerge); break;
    case ElementToken::tcBorders: EnterBorders(cell_->borders); break;
    case ElementToken::tcMar: EnterMargins(cell_->margins, cell_->hasMargins); break;
    case ElementToken::shd: cell_->shading.ReadShading(sax_); break;
    case ElementToken::vAlign: ReadVerticalAlignment(); break;
    default: return;
    }
    cell_->stated = true;
}

// Only w:val counts: four hexadecimal digits, which give 0 when they are not.
void TablePropertyReader::ReadLook() const
{
    constexpr size_t LookDigits = 4;
    if (const auto look = sax_.ReadVal())
        table_->look = ParseHexDigits(*look, LookDigits).value_or(0);
}

void TablePropertyReader::ReadVerticalAlignment() const
{
    if (sax_.ReadVal())
        cell_->verticalAlignment = sax_.ReadEnum<VerticalAlignCell>().value_or(VerticalAlignCell::top);
}

void TablePropertyReader::EnterBorders(BorderTokens& borders)
{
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
            width = type ? WidthValue{*type, width.value} : WidthValue{WidthType::dxa};
        }
    }
    return width;
}

int32_t TablePropertyReader::ReadWidthTwips() const
{
    const WidthValue width = ReadWidth();
    return width.type == WidthType::dxa ? width.value : 0;
}

void TablePropertyReader::ReadAlignment(std::optional<Justification>& alignment) const
{
    if (sax_.ReadVal())
        alignment = sax_.ReadEnum<Justification>().value_or(UnknownJustification);
}

void TablePropertyReader::ReadBandSize(std::optional<int32_t>& size) const
{
    if (const auto value = sax_.ReadIntVal(); value && (*value > 0 || origin_ == PropertyOrigin::Direct))
        size = std::max(*value, 1);
}

void TablePropertyReader::ReadMerge(MergeFlags& merge) const
{
    const auto value = sax_.ReadEnum<VerticalMerge>();
    merge.starts |= value == VerticalMerge::restart;
    merge.continues |= value == VerticalMerge::continue_ || (!sax_.ReadVal() && origin_ == PropertyOrigin::Direct);
}

// The host knows only minimum heights.
uint16_t TablePropertyReader::ReadHeight() const
{
    const auto stated = sax_.FindAttribute(AttributeToken::hRule);
    const auto rule = stated ? FindValue<HeightRule>(*stated) : HeightRule::atLeast;
    if (!rule || rule == HeightRule::auto_)
        return 0;
    return Saturate<uint16_t>(std::abs(int64_t{sax_.ReadIntVal().value_or(0)}));
}

}  // namespace kvdocx
