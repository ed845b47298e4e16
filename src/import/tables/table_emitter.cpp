/*
 * Appends a table's rows and cells to the model, going depth first through nested tables, and
 * works out where each cell's text will stand once it is in cell order. The spans to keep are
 * collected on the way, and next_ counts the positions they will fill. Emit has to cover the whole
 * table before MoveText moves the paragraphs.
 */
#include "import/tables/table_emitter.h"

#include "foundation/narrow.h"

namespace kvdocx {
namespace {

class TableEmitter {
public:
    TableEmitter(TextModel& model, uint32_t start) : model_(model), start_(start), next_(start) {}

    void Emit(const ImportTable& table)
    {
        for (const ImportTableRow& row : table.rows)
            EmitRow(row);
    }

    void MoveText()
    {
        // A single piece that reaches the model's end is already in place: from start 5 in a model
        // of 9, the piece 5 to 9 brings next_ to 10.
        if (pieces_.size() != 1 || next_ != model_.Length() + 1)
            model_.MoveParagraphs(start_, pieces_);
    }

private:
    void EmitRow(const ImportTableRow& row)
    {
        size_t index = model_.tableCells.size();
        model_.tableRows.push_back({static_cast<uint32_t>(row.cells.size()), static_cast<uint32_t>(index)});
        // The whole row goes in before any content, because nested tables append to the same
        // vector and would split the row's run of cells.
        for (const ImportTableCell& cell : row.cells) {
            model_.tableCells.push_back({.left = Saturate<int32_t>(cell.left),
                                         .width = Saturate<int32_t>(std::max<int64_t>(cell.width, 0)),
                                         .formatIndex = model_.cellFormats.FindOrAdd(cell.format)});
        }
        for (const ImportTableCell& cell : row.cells) {
            model_.tableCells[index].first = next_;
            EmitContent(cell);
            model_.tableCells[index++].last = next_ - 1;
        }
    }

    void EmitContent(const ImportTableCell& cell)
    {
        // A cell over 10 to 20 with a nested table over 13 to 16 keeps 10 to 12, then what the
        // nested cells hold, then 17 to 20.
        uint32_t first = cell.text.first;
        for (const ImportTable& nested : cell.nested) {
            Keep(first, nested.text.first);
            Emit(nested);
            first = nested.text.last + 1;
        }
        Keep(first, cell.text.last + 1);
    }

    void Keep(uint32_t first, uint32_t end)
    {
        if (first >= end)
            return;
        if (!pieces_.empty() && pieces_.back().last + 1 == first)
            pieces_.back().last = end - 1;
        else
            pieces_.push_back({first, end - 1});
        next_ += end - first;
    }

    TextModel& model_;
    uint32_t start_;
    uint32_t next_;
    std::vector<TextSpan> pieces_;
};

}  // namespace

void EmitTable(const ImportTable& table, TextModel& model)
{
    TableEmitter emitter(model, table.text.first);
    emitter.Emit(table);
    emitter.MoveText();
}

}  // namespace kvdocx
