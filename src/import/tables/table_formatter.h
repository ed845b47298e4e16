// Combines what a table's style, the table, its rows and its cells state, as they are read.
#pragma once

#include "import/tables/table_formats.h"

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
    struct Band {
        bool isSecond = false;
        int32_t count = 0;  // of the rows or cells in it so far

        void Advance(int32_t size);
    };

    bool StyleFormats(std::initializer_list<TableStyleCondition> conditions) const;
    void LeaveRowBand();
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
    Band rowBand_;
    Band columnBand_;
};

}  // namespace kvdocx
