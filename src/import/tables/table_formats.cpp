/*
 * Lays the properties that a style or an element states over the formatting reached so far, so
 * callers apply the weakest source first and the strongest last.
 */
#include "import/tables/table_formats.h"

namespace kvdocx {
namespace {

void AddMerge(MergeFlags& merge, MergeFlags stated)
{
    // Merge flags only accumulate: a later source can add a start or a continuation, but cannot
    // clear one that an earlier source set.
    merge.starts |= stated.starts;
    merge.continues |= stated.continues;
}

}  // namespace

void TableFormat::ApplyTableStream(const TableTokenStream& tokens)
{
    Overlay(look, tokens.look);
    Overlay(columnBandSize, tokens.columnBandSize);
    Overlay(rowBandSize, tokens.rowBandSize);
    Overlay(indent, tokens.indent);
    Overlay(alignment, tokens.alignment);
    Overlay(width, tokens.width);
    Overlay(borders, tokens.borders);
    Overlay(cellMargins, tokens.cellMargins);
    Overlay(shading, tokens.shading);
}

void RowFormat::ApplyRowStream(const RowTokenStream& tokens)
{
    // This is the alignment inherited from TableFormat, so the row changes its own copy and the
    // table's stays as it was.
    Overlay(alignment, tokens.alignment);
    Overlay(gridBefore, tokens.gridBefore);
    Overlay(widthBefore, tokens.widthBefore);
    Overlay(height, tokens.height);
    Overlay(cantSplit, tokens.cantSplit);
}

void CellPropertySet::ApplyCellStream(const CellTokenStream& tokens)
{
    Overlay(width, tokens.width);
    Overlay(gridSpan, tokens.gridSpan);
    Overlay(verticalAlignment, tokens.verticalAlignment);
    Overlay(margins, tokens.margins);
    Overlay(shading, tokens.shading);
    AddMerge(horizontalMerge, tokens.horizontalMerge);
    AddMerge(verticalMerge, tokens.verticalMerge);
}

}  // namespace kvdocx
