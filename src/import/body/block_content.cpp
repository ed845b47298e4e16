/*
 * Turns the blocks of a story into text and paragraph marks, using what the first pass left in the
 * story. The start of a paragraph loads inherited properties into the shared working set, w:pPr or
 * the first other child completes them, the children add text, and the end inserts the mark and
 * resets the paragraph state. Tables and wrappers hand the blocks inside them back to the same
 * handler. When the story ends, a final mark is added unless the story is already closed.
 */
#include "import/body/block_content.h"

#include "import/body/wrappers.h"

namespace kvdocx {

void BlockContent::OnBlockContent()
{
    const Handler content = Bind<&BlockContent::OnBlockContent>(this);
    if (use_.sax.WordElement() == ElementToken::p)
        StartParagraph();
    else if (use_.sax.WordElement() == ElementToken::tbl)
        use_.tables.StartTable(
            {content, Bind<&RunContent::OnOtherContent>(&use_.runs), Bind<&BlockContent::AddEmptyParagraph>(this)});
    else if (!EnterWrapper(use_.sax, content))
        use_.runs.OnOtherContent();
}

void BlockContent::StartParagraph()
{
    // Compared at the end with the last paragraph's ordinal from the first pass. The two agree
    // because both passes replay the same recording.
    paragraphOrdinal_ = use_.sax.Ordinal();
    BeginParagraphProperties();
    use_.sax.EnterElement(Bind<&BlockContent::OnParagraphChild>(this), Bind<&BlockContent::EndParagraph>(this));
}

void BlockContent::BeginParagraphProperties()
{
    WorkingProperties& working = use_.working;
    const uint32_t style = use_.styles.defaultParagraphStyle;
    // A paragraph in a table starts from what its cell prescribes, any other from its resolved
    // default style, or from the document defaults if there is no such style.
    if (use_.story.inTable)
        working.Assign(use_.tables.CellParagraph());
    else
        working.Assign(style != 0 ? use_.styles[style].resolved : use_.styles.defaults);
    working.paragraph.style = working.run.style = style;
    // Outside a table the default style is already part of the assigned set. In a table it is not,
    // so ApplyParagraphStyleOnce still has work to do.
    working.paragraphStyleApplied = !use_.story.inTable;
    working.hasSectionProperties = false;
    working.markRun.reset();
    use_.text.SelectFontForParagraphMark();
    propertiesFinished_ = false;
}

void BlockContent::OnParagraphChild()
{
    if (use_.sax.WordElement() == ElementToken::pPr)
        return use_.properties.EnterParagraphProperties(Bind<&BlockContent::FinishParagraphProperties>(this));
    // Content before any w:pPr settles the properties first, because StartRun copies
    // paragraphLevelRun into every run.
    EnsureParagraphProperties();
    use_.runs.OnParagraphContent();
}

void BlockContent::EnsureParagraphProperties()
{
    if (propertiesFinished_)
        return;
    use_.properties.ApplyParagraphStyleOnce();
    FinishParagraphProperties();
}

void BlockContent::FinishParagraphProperties()
{
    WorkingProperties& working = use_.working;
    propertiesFinished_ = true;
    use_.text.SelectFontForParagraphMark();
    // The host has no shading of paragraphs, so their runs take it.
    if (working.run.shading.colour == AutomaticColour && working.run.shading.fill == AutomaticColour)
        working.run.shading = working.paragraph.shading;
    // Taken after the shading has moved to the run, so that every run starts with it, and before
    // numbering is applied.
    working.paragraphLevelRun = working.run;
    if (working.paragraph.numId != 0)
        use_.numbering.ApplyNumbering();
    // Comes last because the format depends on whether numbering was applied.
    BuildPendingFormat();
}

void BlockContent::BuildPendingFormat()
{
    const ParagraphPlace place{.inTable = use_.story.inTable,
                               .inHeaderOrFooter = use_.story.mode == StoryMode::HeaderFooter,
                               .numbered = use_.working.numberingApplied,
                               .availableWidth = use_.story.availableTextWidth};
    use_.working.pendingFormat.paragraph = latestFormat_.Build(use_.working.paragraph, place);
}

bool BlockContent::ParagraphIsEmpty() const
{
    // With 12 characters up to the last mark and a length of 12 the paragraph is empty; a single
    // tab makes it 13 and the paragraph counts as filled.
    return use_.story.model.Length() == use_.story.model.CommittedParagraphLength();
}

// The body keeps an empty paragraph after its last text; other stories end with their last paragraph.
bool BlockContent::EndsStory() const
{
    // If the body's last paragraph holds "ab", this is false: it gets an ordinary mark, and
    // EndStory adds the final one in an empty paragraph after it.
    const Story& story = use_.story;
    return paragraphOrdinal_ == story.lastParagraphOrdinal && !story.inTable &&
           (story.mode != StoryMode::Main || ParagraphIsEmpty());
}

void BlockContent::EndParagraph()
{
    // A paragraph without children arrives here with its properties unfinished.
    EnsureParagraphProperties();
    // The mark's own properties go over those left by the last run, and the font is then selected
    // again to match.
    Overlay(use_.working.run, use_.working.markRun);
    // A section break after which no section is left, or one outside the body, is treated as an
    // ordinary paragraph end.
    const bool endsSection =
        use_.working.hasSectionProperties && use_.story.mode == StoryMode::Main && use_.sections.HasNext();
    const bool endsCell = use_.story.inTable && use_.tables.IsLastParagraphOfCell(paragraphOrdinal_);
    // An empty paragraph that ends neither a section nor a cell gets no mark while content cannot
    // be inserted, and so leaves no trace in the text.
    if (endsSection || endsCell || use_.text.CanInsertContent() || !ParagraphIsEmpty()) {
        use_.text.SelectFontForParagraphMark();
        if (endsSection)
            EndSectionAtParagraph();
        else
            use_.text.InsertParagraphMark(EndsStory() ? ParagraphMark::Final : ParagraphMark::Ordinary);
    }
    use_.working.ResetParagraphState();
}

// An empty paragraph only carries the break, and is kept only where its section would have none.
void BlockContent::EndSectionAtParagraph()
{
    const TextModel& model = use_.story.model;
    // Paragraphs store their section counted from 1, while CurrentIndex counts from 0. At index 1,
    // a last paragraph of section 1 means that section 2 has none yet, so the empty one is kept; a
    // last paragraph of section 2 lets it go.
    if (model.text.empty() && EndsStory())
        use_.text.InsertParagraphMark(ParagraphMark::Final);
    else if (!ParagraphIsEmpty() || model.paragraphs.empty() ||
             model.paragraphs.back().section != use_.sections.CurrentIndex() + 1)
        use_.text.InsertParagraphMark(ParagraphMark::Ordinary);
    // Moves on only after the mark is in, so that the mark still belongs to the section it ends.
    // Later paragraphs are formatted for the new column width.
    use_.sections.MoveTo(use_.sections.CurrentIndex() + 1);
    use_.story.availableTextWidth = use_.sections.Current().ColumnWidth();
}

// Handed to the tables for places that need a paragraph the document does not have. It bypasses
// FinishParagraphProperties, so it gets no number even if its style has a list.
void BlockContent::AddEmptyParagraph()
{
    BeginParagraphProperties();
    use_.properties.ApplyParagraphStyleOnce();
    BuildPendingFormat();
    use_.text.InsertParagraphMark(ParagraphMark::Ordinary);
}

void BlockContent::EndStory()
{
    use_.fields.EndStory();
    // A header or footer part without a paragraph gives no story, where any other story has at least its terminator.
    if (use_.story.closed || (use_.story.mode == StoryMode::HeaderFooter && use_.story.model.text.empty()))
        return;
    // No paragraph was met in the first pass, so none has prepared a format for the final mark.
    if (use_.story.lastParagraphOrdinal == 0) {
        BeginParagraphProperties();
        BuildPendingFormat();
    }
    // Keeps the closing paragraph from showing a number or a border of its own.
    use_.working.pendingFormat.ClearListAndBorders();
    use_.text.InsertParagraphMark(ParagraphMark::Final);
}

}  // namespace kvdocx
