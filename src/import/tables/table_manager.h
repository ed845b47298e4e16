// The second pass over tables. Cells only record which text they cover; the paragraphs in them are read like any
// others.
#pragma once

#include "import/properties/table_property_reader.h"
#include "import/properties/working_properties.h"
#include "import/settings/document_settings.h"
#include "import/tables/table_builder.h"
#include "import/tables/table_markup.h"
#include "import/tables/table_outline.h"

namespace kvdocx {

// Follows a table through the second pass as the visitor that TableMarkup calls for its rows,
// cells and ends. Tables inside tables are kept as a stack in open_, each entry with its own
// builder and text properties. The inline methods work on the last entry, the innermost table, so
// they may be called only while a table is open.
class TableManager final : TableMarkup::Visitor {
public:
    // What the story's handlers do for a table.
    struct Content {
        Handler onBlockContent;
        Handler onOtherContent;
        Handler addEmptyParagraph;
    };

    TableManager(SaxDispatcher& sax, const StyleSheet& styles, const DocumentSettings& settings,
                 const TableOutline& outline, Story& story, WorkingProperties& working);

    void StartTable(const Content& content);
    // What the paragraphs of the current cell start from.
    const TextProperties& CellParagraph() const;
    bool IsLastParagraphOfCell(uint32_t ordinal) const { return open_.back().lastParagraph == ordinal; }

private:
    struct OpenTable {
        TableBuilder builder;
        TextProperties tableParagraph;
        TextProperties cellParagraph;
        uint32_t lastParagraph = 0;
    };

    bool StartTableRow() override;
    void StartTableCell() override;
    void EndTableCell() override;
    void EndTable() override;
    void OnTableChild() override;
    void OnRowChild() override;
    void OnCellChild() override;

    // Looked up afresh for each call, since open_ moves its entries when a nested table makes it
    // grow, and a reference kept to one would dangle.
    TableFormatter& Formatter() { return open_.back().builder.Formatter(); }
    void OnGridChild();
    void StartTableProperties();
    void OnTablePropertiesChild();
    void ReadTableStyle();
    void ApplyTableProperties();
    void ApplyTablePropertyExceptions() { Formatter().ApplyTablePropertyExceptions(tableTokens_); }
    void ApplyRowProperties() { Formatter().ApplyRowProperties(rowTokens_); }
    void ApplyCellProperties() { Formatter().ApplyCellProperties(cellTokens_); }
    bool EndsWithSpareParagraph(const ImportTableCell& cell) const;

    // The manager keeps only references to these six, so they have to outlive it.
    SaxDispatcher& sax_;
    const StyleSheet& styles_;
    const DocumentSettings& settings_;
    const TableOutline& outline_;
    Story& story_;
    WorkingProperties& working_;
    TableMarkup markup_;
    TablePropertyReader reader_;
    // The three streams are shared by all nesting levels, so what was read for an outer table, row
    // or cell has to be applied before a nested one fills them.
    TableTokenStream tableTokens_;
    RowTokenStream rowTokens_;
    CellTokenStream cellTokens_;
    Content content_;
    SpanBudget spanBudget_;
    std::vector<OpenTable> open_;
};

}  // namespace kvdocx
