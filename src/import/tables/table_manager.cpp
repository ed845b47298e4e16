/*
 * Turns the table elements of the document into finished tables in the story's model. Open tables
 * form a stack whose top receives the rows, cells and properties being read. Properties gather in
 * token members and are applied when their element ends. A nested table that ends is stored in the
 * current cell of the table around it; only when the outermost one ends is the whole tree laid
 * out, its vertical merges resolved and its text emitted.
 */
#include "import/tables/table_manager.h"

#include "foundation/error.h"
#include "import/tables/merged_cells.h"
#include "import/tables/table_emitter.h"
#include "import/tables/table_layout.h"

#include <utility>

namespace kvdocx {

TableManager::TableManager(SaxDispatcher& sax, const StyleSheet& styles, const DocumentSettings& settings,
                           const TableOutline& outline, Story& story, WorkingProperties& working)
    : sax_(sax), styles_(styles), settings_(settings), outline_(outline), story_(story), working_(working),
      markup_(sax, *this), reader_(sax)
{
}

void TableManager::StartTable(const Content& content)
{
    if (open_.size() == MaxTableDepth)
        RaiseError(ResultCode::InternalFailure);
    content_ = content;
    // Taken before the push, so open_.empty() is true only for an outermost table.
    const TableBuilder::Surroundings surroundings{story_.availableTextWidth, open_.empty(),
                                                  settings_.firstCellMarginCoversBorder};
    open_.push_back({{story_.model.Length(), surroundings, spanBudget_}, styles_.defaults});
    story_.inTable = true;
    working_.Assign(styles_.defaults);
    markup_.EnterTable();
}

void TableManager::OnTableChild()
{
    if (sax_.WordElement() == ElementToken::tblGrid)
        sax_.EnterElement(Bind<&TableManager::OnGridChild>(this));
    else if (sax_.WordElement() == ElementToken::tblPr)
        StartTableProperties();
    else
        content_.onOtherContent();
}

void TableManager::OnGridChild()
{
    // A column without a readable width is left out of the grid.
    if (const auto width = sax_.ReadInt(AttributeToken::w); width && sax_.WordElement() == ElementToken::gridCol)
        open_.back().builder.AddGridColumn(*width);
}

// The reader takes all children but w:tblStyle, whose paragraph and run properties go to the cells.
void TableManager::StartTableProperties()
{
    reader_.Start(tableTokens_, PropertyOrigin::Direct);
    sax_.EnterElement(Bind<&TableManager::OnTablePropertiesChild>(this),
                      Bind<&TableManager::ApplyTableProperties>(this));
}

void TableManager::OnTablePropertiesChild()
{
    if (sax_.WordElement() == ElementToken::tblStyle)
        ReadTableStyle();
    else
        reader_.OnTablePropertiesChild();
}

// What is stated before the style is applied before it.
void TableManager::ReadTableStyle()
{
    // Index 0 counts as not found. An unknown style or one of another type is ignored, and the
    // properties read so far stay pending.
    const uint32_t index = styles_.FindStyleById(sax_.ReadText(AttributeToken::val));
    if (index == 0 || styles_[index].type != StyleType::table)
        return;
    // An alignment stated before w:tblStyle can thus be overridden by the style, while one stated
    // after it is applied when w:tblPr ends and overrides the style.
    ApplyTableProperties();
    open_.back().tableParagraph = Formatter().SetTableStyle(styles_[index]);
}

void TableManager::ApplyTableProperties()
{
    // The exchange empties the tokens, so nothing is applied twice, and w:tblPrEx, which fills the
    // same member, starts without leftovers.
    Formatter().ApplyTableProperties(std::exchange(tableTokens_, {}));
}

bool TableManager::StartTableRow()
{
    // The outline is needed because the parser cannot yet see whether another row follows, and the
    // format for a last row depends on it. A row that is not in the outline is not started, and
    // the caller learns this from the result.
    const TableOutline::Entry* row = outline_.Find(sax_.Ordinal());
    if (row)
        open_.back().builder.StartRow(row->isLast);
    return row != nullptr;
}

void TableManager::OnRowChild()
{
    if (sax_.WordElement() == ElementToken::tblPrEx)
        reader_.Enter(tableTokens_, PropertyOrigin::Direct, Bind<&TableManager::ApplyTablePropertyExceptions>(this));
    else if (sax_.WordElement() == ElementToken::trPr)
        reader_.Enter(rowTokens_, PropertyOrigin::Direct, Bind<&TableManager::ApplyRowProperties>(this));
    else
        content_.onOtherContent();
}

void TableManager::StartTableCell()
{
    const TableOutline::Entry* cell = outline_.Find(sax_.Ordinal());
    if (!cell)
        RaiseError(ResultCode::InternalFailure);
    OpenTable& table = open_.back();
    table.builder.StartCell(story_.model.Length(), cell->isLast);
    table.lastParagraph = cell->lastParagraph;
    // Copied anew for each cell, so the conditional formats of one cell do not carry over to the
    // next.
    table.cellParagraph = table.tableParagraph;
    Formatter().ApplyCellConditionalFormats(table.cellParagraph);
}

const TextProperties& TableManager::CellParagraph() const
{
    return open_.back().cellParagraph;
}

void TableManager::OnCellChild()
{
    if (sax_.WordElement() == ElementToken::tcPr)
        reader_.Enter(cellTokens_, PropertyOrigin::Direct, Bind<&TableManager::ApplyCellProperties>(this));
    else
        content_.onBlockContent();
}

// WordprocessingML needs a paragraph after a nested table, and the host does not.
bool TableManager::EndsWithSpareParagraph(const ImportTableCell& cell) const
{
    const TextModel& model = story_.model;
    // With a nested table that ends at 14 and a model of length 15, exactly one paragraph follows
    // the table. It is spare unless an anchor sits at 15, which would lose its place.
    return !cell.nested.empty() && cell.nested.back().text.last + 1 == model.Length() &&
           InSpan(model.anchors, {model.Length(), model.Length()}, &AnchorRecord::position).empty();
}

void TableManager::EndTableCell()
{
    TableBuilder& builder = open_.back().builder;
    // Nothing was added since the cell began, so it gets a paragraph of its own before its end is
    // taken.
    if (builder.CurrentCell().text.first > story_.model.Length())
        content_.addEmptyParagraph();
    // A spare paragraph stays in the model for now but lies outside the cell, and EmitTable
    // deletes text that no cell holds.
    builder.EndCell(story_.model.Length() - (EndsWithSpareParagraph(builder.CurrentCell()) ? 1 : 0));
}

void TableManager::EndTable()
{
    ImportTable table = open_.back().builder.Finish(story_.model.Length());
    // Popped before anything else is decided, so that open_.back() below is the enclosing table,
    // and a table without rows still leaves the stack and inTable correct.
    open_.pop_back();
    story_.inTable = !open_.empty();
    if (table.rows.empty())
        return;
    if (story_.inTable) {
        // Not laid out yet, because its room depends on the final width of this cell; LayOut
        // reaches it through the outermost table.
        open_.back().builder.CurrentCell().nested.push_back(std::move(table));
        return;
    }
    // Layout comes before emitting, which copies the left edge and width of each cell into the
    // model.
    LayOut(table, story_.availableTextWidth);
    ResolveVerticalMerges(table);
    EmitTable(table, story_.model);
}

}  // namespace kvdocx
