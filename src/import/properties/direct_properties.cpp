/*
 * Applies direct paragraph and run properties to the working properties. The two readers are
 * started once on the member token streams, which fill up child by child and are applied when the
 * element ends, or earlier when a style reference turns up, so that what came before the style
 * lies beneath it. Each stream is emptied after use and serves the next element. The caller's
 * handler runs last, when the working properties are up to date.
 */
#include "import/properties/direct_properties.h"

#include <utility>

namespace kvdocx {

DirectProperties::DirectProperties(SaxDispatcher& sax, FontList& fonts, const StyleSheet& styles, const Story& story,
                                   WorkingProperties& working)
    : sax_(sax), styles_(styles), story_(story), working_(working), paragraphReader_(sax), runReader_(sax, fonts)
{
    paragraphReader_.Start(paragraphTokens_, PropertyOrigin::Direct);
    runReader_.Start(runTokens_, PropertyOrigin::Direct);
}

void DirectProperties::EnterParagraphProperties(Handler end)
{
    paragraphEnd_ = end;
    sax_.EnterElement(Bind<&DirectProperties::OnParagraphPropertiesChild>(this),
                      Bind<&DirectProperties::EndParagraphProperties>(this));
}

void DirectProperties::OnParagraphPropertiesChild()
{
    const ElementToken token = sax_.WordElement();
    // The style already in force must take effect before other children are handled, because rPr
    // starts from working_.run.
    if (token != ElementToken::pStyle)
        ApplyParagraphStyleOnce();
    switch (token) {
    case ElementToken::pStyle:
        if (const auto id = sax_.ReadVal())
            SetParagraphStyle(*id);
        break;
    case ElementToken::rPr: EnterParagraphMarkProperties(); break;
    case ElementToken::framePr:
        working_.paragraph.frameAlign = sax_.ReadEnum<VmlAnchorAlign>(AttributeToken::xAlign);
        break;
    case ElementToken::sectPr: working_.hasSectionProperties = true; break;
    default: paragraphReader_.OnChild();
    }
}

void DirectProperties::SetParagraphStyle(std::u16string_view id)
{
    // In a table a style of any type goes on top of what is there; elsewhere it replaces that, which takes a
    // paragraph or table style.
    const uint32_t index = styles_.FindStyleById(id);
    // Index 0 means that no style was found. The paragraph then keeps the style it had, which
    // still has to be applied.
    if (index == 0 || (!story_.inTable && !styles_.FormatsParagraphs(index)))
        return ApplyParagraphStyleOnce();

    ApplyParagraphTokens();
    // Set by hand, or a later ApplyParagraphStyleOnce would lay the style's tokens on a second
    // time.
    working_.paragraphStyleApplied = true;
    if (story_.inTable)
        ApplyStyleTokens(index);
    else
        working_.Assign(styles_[index].resolved);
    working_.paragraph.style = working_.run.style = index;
}

void DirectProperties::ApplyParagraphStyleOnce()
{
    // The flag is set even when there is no style, so later calls do nothing until the flag is
    // cleared in the working properties.
    if (!std::exchange(working_.paragraphStyleApplied, true) && working_.paragraph.style != 0)
        ApplyStyleTokens(working_.paragraph.style);
}

void DirectProperties::ApplyStyleTokens(uint32_t index)
{
    working_.ApplyTokens(styles_[index].tokens);
}

void DirectProperties::ApplyParagraphTokens()
{
    working_.paragraph.ApplyTokens(paragraphTokens_);
    paragraphTokens_ = {};
}

void DirectProperties::EndParagraphProperties()
{
    // Needed for an element without children, or with a pStyle that has no value, where nothing
    // has applied the style yet.
    ApplyParagraphStyleOnce();
    ApplyParagraphTokens();
    paragraphEnd_();
}

// The mark's properties are read like a run's, but the runs of the paragraph do not take them.
void DirectProperties::EnterParagraphMarkProperties()
{
    working_.paragraphLevelRun = working_.run;
    EnterRunProperties(Bind<&DirectProperties::EndParagraphMarkProperties>(this));
}

void DirectProperties::EndParagraphMarkProperties()
{
    // EndRunProperties has put the mark's tokens into working_.run by now. The exchange hands that
    // result to markRun and restores the run saved on entry.
    working_.markRun = std::exchange(working_.run, working_.paragraphLevelRun);
}

void DirectProperties::EnterRunProperties(Handler end)
{
    // Kept apart from paragraphEnd_, because the mark's rPr is read while the paragraph's handler
    // is still waiting.
    runEnd_ = end;
    sax_.EnterElement(Bind<&DirectProperties::OnRunPropertiesChild>(this),
                      Bind<&DirectProperties::EndRunProperties>(this));
}

void DirectProperties::OnRunPropertiesChild()
{
    if (sax_.WordElement() == ElementToken::rStyle)
        ReadRunStyle();
    else
        runReader_.OnChild();
}

void DirectProperties::ReadRunStyle()
{
    const auto id = sax_.ReadVal();
    // An unknown style is ignored, and the tokens read so far stay pending until the element ends.
    if (const uint32_t index = id ? styles_.FindStyleById(*id) : 0; index != 0) {
        ApplyRunTokens();
        working_.run.ApplyTokens(styles_[index].tokens.run, ToggleMode::Toggle);
        working_.run.style = index;
    }
}

void DirectProperties::ApplyRunTokens()
{
    working_.run.ApplyTokens(runTokens_, ToggleMode::Assign);
    runTokens_ = {};
}

void DirectProperties::EndRunProperties()
{
    ApplyRunTokens();
    runEnd_();
}

}  // namespace kvdocx
