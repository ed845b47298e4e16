// The formatting in force for a table, a row and a cell, as the table's style and its properties combine.
#pragma once

#include "import/styles/style_sheet.h"

#include <bitset>

namespace kvdocx {

// In the order in which they are applied: a later one overrides an earlier one.
constexpr TableStyleCondition TableConditionTable[] = {
    TableStyleCondition::band1Vert, TableStyleCondition::band2Vert, TableStyleCondition::band1Horz,
    TableStyleCondition::band2Horz, TableStyleCondition::firstCol,  TableStyleCondition::lastCol,
    TableStyleCondition::firstRow,  TableStyleCondition::lastRow,   TableStyleCondition::nwCell,
    TableStyleCondition::neCell,    TableStyleCondition::swCell,    TableStyleCondition::seCell,
};

// Null when there is no style, or it has no format for the condition.
inline const TableStyleTokens* FindConditionalFormat(const StyleRecord* style, TableStyleCondition condition)
{
    return style ? FindIn(style->conditions, condition) : nullptr;
}

// The conditions of a table style that a row or a cell meets.
class ConditionFlags {
public:
    bool Has(TableStyleCondition condition) const { return bits_[static_cast<size_t>(condition)]; }
    void Set(TableStyleCondition condition, bool on = true) { bits_[static_cast<size_t>(condition)] = on; }

    // Calls visit(condition, tokens), in the order above, for each condition that is met and that the style has a
    // format for.
    void ForEachIn(const StyleRecord* style, const auto& visit) const
    {
        for (const TableStyleCondition condition : TableConditionTable) {
            if (const auto* tokens = Has(condition) ? FindConditionalFormat(style, condition) : nullptr)
                visit(condition, *tokens);
        }
    }

private:
    std::bitset<TableStyleConditionNames.size()> bits_;
};

// Left and right, in twips.
constexpr int32_t DefaultCellMargin = 108;

struct TableFormat {
    enum Look : uint32_t {
        FirstRow = 0x20,
        LastRow = 0x40,
        FirstColumn = 0x80,
        LastColumn = 0x100,
        NoHorizontalBands = 0x200,
        NoVerticalBands = 0x400,
    };

    uint32_t look = 0;
    int32_t columnBandSize = 1;
    int32_t rowBandSize = 1;
    int32_t indent = 0;
    Justification alignment = Justification::left;
    WidthValue width;
    BorderSet borders;
    CellMargins cellMargins{0, DefaultCellMargin, 0, DefaultCellMargin};
    Shading shading;

    bool Has(Look flag) const { return (look & flag) != 0; }
    void ApplyTableStream(const TableTokenStream& tokens);
};

// Starts as the table's; a row's w:tblPrEx changes that part of it.
struct RowFormat : TableFormat {
    int32_t gridBefore = 0;
    WidthValue widthBefore;
    uint16_t height = 0;
    bool cantSplit = false;
    ConditionFlags conditions;

    void ApplyRowStream(const RowTokenStream& tokens);
};

struct CellPropertySet {
    WidthValue width;
    int32_t gridSpan = 1;
    VerticalAlignCell verticalAlignment = VerticalAlignCell::top;
    CellMargins margins{};
    Shading shading;
    MergeFlags horizontalMerge;
    MergeFlags verticalMerge;
    BorderSet tableBorders;  // where neither the cell nor a condition has one
    BorderTokens ownBorders;
    ConditionFlags conditions;

    // All but the borders, whose meaning depends on where they were stated.
    void ApplyCellStream(const CellTokenStream& tokens);
};

}  // namespace kvdocx
