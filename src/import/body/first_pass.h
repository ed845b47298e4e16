// The first pass over a story. It finds the sections, the outline of the tables, the last paragraph, and the fields
// that never end.
#pragma once

#include "import/fields/field_scanner.h"
#include "import/sections/section_reader.h"
#include "import/tables/table_markup.h"
#include "import/tables/table_outline.h"

namespace kvdocx {

class FirstPass final : TableMarkup::Visitor {
public:
    FirstPass(SaxDispatcher& sax, Story& story, SectionReader& sections, TableOutline& outline, FieldScanner& fields);

    void StartStory();
    void FirstPassBodyChild();
    void FirstPassBlock();

private:
    void FirstPassParagraphChild();
    void FirstPassParagraphProperties();

    bool StartTableRow() override;
    void StartTableCell() override { outline_.StartCell(sax_.Ordinal()); }
    void EndTableCell() override { outline_.EndCell(); }
    void EndTable() override { outline_.EndTable(); }
    void OnCellChild() override { FirstPassBlock(); }

    SaxDispatcher& sax_;
    Story& story_;
    SectionReader& sections_;
    TableOutline& outline_;
    FieldScanner& fields_;
    TableMarkup tables_;
};

}  // namespace kvdocx
