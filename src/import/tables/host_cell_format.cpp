/*
 * Works out the border widths, margins, background, alignment and row settings that the host needs
 * for one cell. For each side the table's border is the start, the conditions of the table style
 * are laid over it in turn, and a border of the cell's own replaces the outcome. The widths come
 * first, because the left and right margins are reduced by them.
 */
#include "import/tables/host_cell_format.h"

#include "foundation/narrow.h"

namespace kvdocx {
namespace {

bool IsVertical(Side side)
{
    return side == LeftSide || side == RightSide;
}

Side InsideOf(Side side)
{
    return IsVertical(side) ? InsideV : InsideH;
}

// A condition's borders go round all the cells that meet it, so between two of them its inside border counts.
std::optional<Border> ConditionalBorder(TableStyleCondition condition, const BorderTokens& borders, Side side,
                                        const CellPlace& place)
{
    using enum TableStyleCondition;
    const bool horizontalBand = condition == band1Horz || condition == band2Horz;
    const bool verticalBand = condition == band1Vert || condition == band2Vert;
    const std::optional<Border>& outer = borders[side];
    const std::optional<Border>& inside = borders[InsideOf(side)];

    // This comes before the test for the table's edge, because at the bottom of the table a band
    // shows its outer border only if the band ends there. At the top of the table the outer border
    // always counts.
    if (horizontalBand && !IsVertical(side))
        return place.atBandEdge[side] || (side == TopSide && place.atTableEdge[side]) ? outer : inside;
    if (place.atTableEdge[side])
        return outer;
    // Within a vertical band the condition states nothing for the left and right sides.
    if (verticalBand && IsVertical(side))
        return place.atBandEdge[side] ? outer : std::nullopt;
    // An inside border of style nil counts as not stated here.
    if (verticalBand)
        return inside && inside->style == BorderStyle::nil ? std::nullopt : inside;
    // The cells of a row condition lie side by side, so their left and right borders are inside
    // ones, while top and bottom are outer. For a column condition it is the other way round: a
    // firstCol cell away from the table's edges takes InsideH at its top and the outer border at
    // its right.
    const bool alongRow = horizontalBand || condition == firstRow || condition == lastRow;
    const bool alongColumn = condition == firstCol || condition == lastCol;
    return (IsVertical(side) ? alongRow : alongColumn) ? inside : outer;
}

// A cell's border is as wide as all its lines, a thick line counting as two. Lines without a size have a fixed width.
uint16_t DrawnWidth(const Border& border)
{
    constexpr uint16_t LineWithoutSize = 15;
    if (!border.IsVisible())
        return 0;
    const uint16_t lines = border.style == BorderStyle::triple ? 3 : border.style == BorderStyle::double_ ? 2 : 1;
    // A triple line without a size is 3 * 15 = 45 wide, a double one 30.
    if (border.size == 0)
        return lines * LineWithoutSize;
    return border.WidthOfLines(border.style == BorderStyle::thick ? 2 : lines);
}

uint16_t BorderWidth(const CellPropertySet& cell, Side side, const CellPlace& place, const StyleRecord* style)
{
    // These sides lie within a merged cell. A continuing cell keeps its bottom border, which
    // MergedBlock takes over from the last row.
    if ((side == TopSide && cell.verticalMerge.continues) || (side == BottomSide && cell.verticalMerge.starts))
        return 0;
    Border border = cell.tableBorders[place.atTableEdge[side] ? side : InsideOf(side)];
    cell.conditions.ForEachIn(style, [&](TableStyleCondition condition, const TableStyleTokens& tokens) {
        Overlay(border, ConditionalBorder(condition, tokens.cell.borders, side, place));
    });
    return DrawnWidth(cell.ownBorders[side].value_or(border));
}

// A margin of 108 with a border of 15 leaves 93, and a margin of 10 leaves 0. Without a border
// even a negative margin is kept. The margin is brought into 16 bits before the subtraction, so
// the result fits too.
int16_t MarginInside(int32_t margin, uint16_t border)
{
    const int16_t stored = Saturate<int16_t>(margin);
    return border == 0 ? stored : static_cast<int16_t>(std::max(stored - border, 0));
}

}  // namespace

HostCellFormat BuildHostCellFormat(const CellPropertySet& cell, const RowFormat& row, const CellPlace& place,
                                   const StyleRecord* style)
{
    const auto width = [&](Side side) { return BorderWidth(cell, side, place, style); };
    HostCellFormat format{{width(LeftSide), width(TopSide), width(RightSide), width(BottomSide)}};
    format.margins = {
        MarginInside(cell.margins[LeftSide], format.borders.left), Saturate<int16_t>(cell.margins[TopSide]),
        MarginInside(cell.margins[RightSide], format.borders.right), Saturate<int16_t>(cell.margins[BottomSide])};
    format.background = ResolveShadingColour(cell.shading, NoBackgroundColour);
    // For other alignments the format keeps its initial value.
    if (cell.verticalAlignment == VerticalAlignCell::center)
        format.verticalAlignment = HostCellFormat::Centre;
    else if (cell.verticalAlignment == VerticalAlignCell::bottom)
        format.verticalAlignment = HostCellFormat::Bottom;
    format.rowBreakFlags = row.cantSplit ? HostCellFormat::MayNotBreak : HostCellFormat::MayBreak;
    format.rowHeight = row.height;
    return format;
}

}  // namespace kvdocx
