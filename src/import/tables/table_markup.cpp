/*
 * Steps down through a table by giving the dispatcher a handler for the children of each element
 * it enters. Inside a wrapper the same handler is used again, so rows and cells found there count
 * as direct children.
 */
#include "import/tables/table_markup.h"

#include "import/body/wrappers.h"

namespace kvdocx {

void TableMarkup::EnterTable()
{
    sax_.EnterElement(Bind<&TableMarkup::HandleTableChild>(this), Bind<&Visitor::EndTable>(&visitor_));
}

void TableMarkup::HandleTableChild()
{
    if (sax_.WordElement() == ElementToken::tr) {
        if (visitor_.StartTableRow())
            sax_.EnterElement(Bind<&TableMarkup::HandleRowChild>(this));
    } else if (!EnterWrapper(sax_, Bind<&TableMarkup::HandleTableChild>(this))) {
        visitor_.OnTableChild();
    }
}

void TableMarkup::HandleRowChild()
{
    if (sax_.WordElement() == ElementToken::tc) {
        // Comes before the cell is entered, so the visitor has its cell ready when the first child
        // arrives.
        visitor_.StartTableCell();
        sax_.EnterElement(Bind<&Visitor::OnCellChild>(&visitor_), Bind<&Visitor::EndTableCell>(&visitor_));
    } else if (!EnterWrapper(sax_, Bind<&TableMarkup::HandleRowChild>(this))) {
        visitor_.OnRowChild();
    }
}

}  // namespace kvdocx
