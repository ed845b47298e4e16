/*
 * Keeps the formatting of the current table, row and cell, each level starting from the one above
 * it. Starting a row or a cell works out which conditions of the table style it meets and applies
 * their formats; the properties stated directly are applied afterwards and so win. The calls
 * therefore follow the document: style and table properties, then a row with its exceptions and
 * properties, then its cells. The row band carries over from row to row, while the column band
 * begins anew in each row.
 */
#include "import/tables/table_formatter.h"

namespace kvdocx {

using enum TableStyleCondition;

void TableFormatter::Band::Advance(int32_t size, ConditionFlags& conditions)
{
    // With a size of 2, the count runs 1, 2 and then 3, which flips the kind and restarts at 1, so
    // rows 1 and 2 are of the first kind, 3 and 4 of the second, and 5 of the first again.
    if (++count > size) {
        isSecond = !isSecond;
        count = 1;
    }
    conditions.Set(isSecond ? second : first);
}

void TableFormatter::Band::Leave(ConditionFlags& conditions)
{
    // The kind is kept. After a heading has left, the next row counts as 1, so it opens a full
    // band of the first kind.
    count = 0;
    conditions.Set(first, false);
    conditions.Set(second, false);
}

std::array<const TableStyleTokens*, 2> TableFormatter::WholeTableTokens() const
{
    // Stands in for a missing format, so callers need no null check. It is static because pointers
    // to it are returned.
    static const TableStyleTokens none;
    const auto find = [this](TableStyleCondition condition) {
        const TableStyleTokens* tokens = FindConditionalFormat(style_, condition);
        return tokens ? tokens : &none;
    };
    return {find(UnconditionalFormat), find(wholeTable)};
}

TextProperties TableFormatter::SetTableStyle(const StyleRecord& style)
{
    // Has to be set first, since WholeTableTokens looks the formats up through it.
    style_ = &style;
    TextProperties text = style.resolved;
    for (const TableStyleTokens* tokens : WholeTableTokens()) {
        table_.ApplyTableStream(tokens->table);
        text.ApplyTokens(tokens->text);
    }
    return text;
}

bool TableFormatter::StyleFormats(std::initializer_list<TableStyleCondition> conditions) const
{
    return std::ranges::any_of(conditions, [this](TableStyleCondition condition) {
        const TableStyleTokens* tokens = FindConditionalFormat(style_, condition);
        return tokens && tokens->FormatsCells();
    });
}

void TableFormatter::StartRow(bool first, bool last)
{
    // Two copies start from the table: tableInRow_ takes the table properties of the row's
    // conditional formats, and row_ takes only their row properties. Assigning row_ afresh also
    // clears the conditions and heights of the row before.
    tableInRow_ = table_;
    row_ = {table_};
    for (const TableStyleTokens* tokens : WholeTableTokens())
        row_.ApplyRowStream(tokens->row);
    if (row_.alignment == UnknownJustification)
        row_.alignment = table_.alignment;
    place_.atTableEdge[TopSide] = first;
    place_.atTableEdge[BottomSide] = last;
    columnBand_.Restart();
    SetRowConditions(first, last);
    row_.conditions.ForEachIn(style_, [this](TableStyleCondition, const TableStyleTokens& tokens) {
        tableInRow_.ApplyTableStream(tokens.table);
        row_.ApplyRowStream(tokens.row);
    });
}

void TableFormatter::SetRowConditions(bool first, bool last)
{
    if (!row_.Has(TableFormat::NoHorizontalBands))
        rowBand_.Advance(row_.rowBandSize, row_.conditions);
    row_.conditions.Set(firstRow, first && row_.Has(TableFormat::FirstRow));
    row_.conditions.Set(lastRow, last && row_.Has(TableFormat::LastRow));
    // A heading or a total that has a format of its own does not count as a row of a band.
    if ((row_.conditions.Has(firstRow) && StyleFormats({firstRow, nwCell, neCell})) ||
        (row_.conditions.Has(lastRow) && StyleFormats({lastRow, swCell, seCell})))
        rowBand_.Leave(row_.conditions);
}

void TableFormatter::ApplyTablePropertyExceptions(const TableTokenStream& tokens)
{
    // Stated margins build on those that include the row's conditional formats, which row_ itself
    // has not received.
    if (tokens.hasCellMargins)
        row_.cellMargins = tableInRow_.cellMargins;
    row_.ApplyTableStream(tokens);
    // The bands run through all rows, so no row can change their size.
    row_.columnBandSize = table_.columnBandSize;
    row_.rowBandSize = table_.rowBandSize;
    // StartRow has already counted this row into a band, before its exceptions were known, so that
    // is taken back here.
    if (tokens.look && row_.Has(TableFormat::NoHorizontalBands))
        rowBand_.Leave(row_.conditions);
}

// What the style gives every cell, and the row's where it gives nothing.
CellPropertySet TableFormatter::CellDefaults() const
{
    CellPropertySet cell{.margins = row_.cellMargins, .tableBorders = row_.borders, .conditions = row_.conditions};
    bool shaded = false;
    for (const TableStyleTokens* tokens : WholeTableTokens()) {
        cell.ApplyCellStream(tokens->cell);
        Overlay(cell.tableBorders, tokens->cell.borders);
        // The row's shading is used only if neither of the two formats states a pattern.
        shaded |= tokens->cell.shading.pattern.has_value();
    }
    if (!shaded)
        cell.shading = row_.shading;
    return cell;
}

void TableFormatter::StartCell(bool first, bool last)
{
    // Worked out at the first cell and not in StartRow, because the row's exceptions arrive in
    // between. Later cells reuse the result, so a change to the row after its first cell would not
    // reach them.
    if (first)
        rowCellDefaults_ = CellDefaults();
    cell_ = rowCellDefaults_;
    // Counts cells, not grid columns: a cell that spans three columns still advances the band by
    // one.
    if (!row_.Has(TableFormat::NoVerticalBands))
        columnBand_.Advance(row_.columnBandSize, cell_.conditions);
    if (first && row_.Has(TableFormat::FirstColumn))
        EnterOuterColumn(firstCol, nwCell, swCell);
    if (last && row_.Has(TableFormat::LastColumn))
        EnterOuterColumn(lastCol, neCell, seCell);

    place_.atTableEdge[LeftSide] = first;
    place_.atTableEdge[RightSide] = last;
    // With a size of 2, a count of 1 marks the top or left edge of a band and a count of 2 its
    // bottom or right edge. This has to follow EnterOuterColumn, which may set the column count to
    // 0.
    place_.atBandEdge = {rowBand_.count == 1, columnBand_.count == 1, rowBand_.count == row_.rowBandSize,
                         columnBand_.count == row_.columnBandSize};
    cell_.conditions.ForEachIn(
        style_, [this](TableStyleCondition, const TableStyleTokens& tokens) { cell_.ApplyCellStream(tokens.cell); });
}

void TableFormatter::EnterOuterColumn(TableStyleCondition column, TableStyleCondition topCorner,
                                      TableStyleCondition bottomCorner)
{
    cell_.conditions.Set(column);
    // When the style formats neither the column nor its corners, the cell stays in its band like
    // any other.
    if (!StyleFormats({column, topCorner, bottomCorner}))
        return;
    columnBand_.Leave(cell_.conditions);
    cell_.conditions.Set(topCorner, cell_.conditions.Has(firstRow));
    cell_.conditions.Set(bottomCorner, cell_.conditions.Has(lastRow));
}

void TableFormatter::ApplyCellProperties(const CellTokenStream& tokens)
{
    if (tokens.hasMargins)
        cell_.margins = row_.cellMargins;
    cell_.ApplyCellStream(tokens);
    // Kept apart from tableBorders, so a border stated by the cell can still be told from one that
    // comes from the table.
    Overlay(cell_.ownBorders, tokens.borders);
}

void TableFormatter::ApplyCellConditionalFormats(TextProperties& text) const
{
    cell_.conditions.ForEachIn(
        style_, [&](TableStyleCondition, const TableStyleTokens& tokens) { text.ApplyTokens(tokens.text); });
}

}  // namespace kvdocx
