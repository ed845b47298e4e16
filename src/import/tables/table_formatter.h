// Combines what a table's style, the table, its rows and its cells state, as they are read.
#pragma once

#include "import/tables/host_cell_format.h"

namespace kvdocx {

class TableFormatter {
public:
    // Returns what the paragraphs of all cells start from.
    TextProperties SetTableStyle(const StyleRecord& style);
    const StyleRecord* Style() const { return style_; }

    void ApplyTableProperties(const TableTokenStream& tokens) { table_.ApplyTableStream(tokens); }
    void StartRow(bool first, bool last);
    void ApplyTablePropertyExceptions(const TableTokenStream& tokens);
    void ApplyRowProperties(const RowTokenStream& tokens) { row_.ApplyRowStream(tokens); }
    void StartCell(bool first, bool last);
    void ApplyCellProperties(const CellTokenStream& tokens);
    void ApplyCellConditionalFormats(TextProperties& text) const;

    // The table's, as it counts in the current row.
    WidthValue TableWidth() const { return tableInRow_.width; }
    const RowFormat& Row() const { return row_; }
    const CellPropertySet& Cell() const { return cell_; }
    const CellPlace& Place() const { return place_; }

private:
    // Rows, and the cells of a row, take turns in bands of the first and the second kind.
    struct Band {
        TableStyleCondition first;
        TableStyleCondition second;
        bool isSecond = false;
        int32_t count = 0;  // of the rows or cells in it so far

        void Restart()
        {
            isSecond = false;
            count = 0;
        }
        // Moves on by one row or cell, and says which band that is in.
        void Advance(int32_t size, ConditionFlags& conditions);
        // For a row or cell that does not count as part of any band.
        void Leave(ConditionFlags& conditions);
    };

    bool StyleFormats(std::initializer_list<TableStyleCondition> conditions) const;
    void SetRowConditions(bool first, bool last);
    void EnterOuterColumn(TableStyleCondition column, TableStyleCondition topCorner, TableStyleCondition bottomCorner);
    CellPropertySet CellDefaults() const;
    std::array<const TableStyleTokens*, 2> WholeTableTokens() const;

    const StyleRecord* style_ = nullptr;
    TableFormat table_;
    TableFormat tableInRow_;
    RowFormat row_;
    CellPropertySet rowCellDefaults_;
    CellPropertySet cell_;
    CellPlace place_;
    Band rowBand_{TableStyleCondition::band1Horz, TableStyleCondition::band2Horz};
    Band columnBand_{TableStyleCondition::band1Vert, TableStyleCondition::band2Vert};
};

}  // namespace kvdocx
