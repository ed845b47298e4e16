// Walks the rows and cells of a w:tbl, through the content controls that may wrap them. Both passes take this way.
#pragma once

#include "foundation/sax_dispatcher.h"

namespace kvdocx {

class TableMarkup {
public:
    class Visitor {
    public:
        // False to have the row skipped.
        virtual bool StartTableRow() = 0;
        virtual void StartTableCell() = 0;
        virtual void EndTableCell() = 0;
        virtual void EndTable() = 0;
        // The children that are neither rows nor cells.
        virtual void OnTableChild() {}
        virtual void OnRowChild() {}
        virtual void OnCellChild() = 0;

    protected:
        ~Visitor() = default;
    };

    TableMarkup(SaxDispatcher& sax, Visitor& visitor) : sax_(sax), visitor_(visitor) {}

    void EnterTable();

private:
    void HandleTableChild();
    void HandleRowChild();

    SaxDispatcher& sax_;
    Visitor& visitor_;
};

}  // namespace kvdocx
