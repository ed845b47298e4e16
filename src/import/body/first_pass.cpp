/*
 * Walks a story without writing text and stores what the second pass must know in advance. Table
 * markup calls back as its visitor for rows, cells and their content, and wrappers return to the
 * block handler, so blocks at any depth take the same path.
 */
#include "import/body/first_pass.h"

#include "import/body/wrappers.h"

namespace kvdocx {

FirstPass::FirstPass(SaxDispatcher& sax, Story& story, SectionReader& sections, TableOutline& outline,
                     FieldScanner& fields)
    : sax_(sax), story_(story), sections_(sections), outline_(outline), fields_(fields), tables_(sax, *this)
{
}

void FirstPass::StartStory()
{
    outline_.StartStory();
    fields_.StartStory();
}

// A section's properties stand either directly in the body, as here, or in a paragraph's w:pPr.
void FirstPass::FirstPassBodyChild()
{
    if (sax_.WordElement() == ElementToken::sectPr)
        sections_.StartSection();
    else
        FirstPassBlock();
}

void FirstPass::FirstPassBlock()
{
    if (sax_.WordElement() == ElementToken::p) {
        // Each paragraph overwrites the last, including those in table cells, so the final value
        // is that of the story's last one.
        story_.lastParagraphOrdinal = sax_.Ordinal();
        ++story_.paragraphCount;
        sax_.EnterElement(Bind<&FirstPass::FirstPassParagraphChild>(this));
    } else if (sax_.WordElement() == ElementToken::tbl) {
        outline_.StartTable();
        tables_.EnterTable();
    } else {
        EnterWrapper(sax_, Bind<&FirstPass::FirstPassBlock>(this));
    }
}

void FirstPass::FirstPassParagraphChild()
{
    // Looks into w:pPr only for section breaks, which count in the body alone.
    if (sax_.WordElement() != ElementToken::pPr)
        fields_.OnParagraphContent();
    else if (story_.mode == StoryMode::Main)
        sax_.EnterElement(Bind<&FirstPass::FirstPassParagraphProperties>(this));
}

void FirstPass::FirstPassParagraphProperties()
{
    if (sax_.WordElement() == ElementToken::sectPr)
        sections_.StartSection();
}

bool FirstPass::StartTableRow()
{
    outline_.StartRow(sax_.Ordinal());
    return true;
}

}  // namespace kvdocx
