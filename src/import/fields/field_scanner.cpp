/*
 * Walks the paragraph content of a story ahead of the real reading and pairs the beginnings of
 * fields with their ends. Open fields, w:fldSimple and w:hyperlink share one stack, open_, while
 * inInstruction_ holds the fields whose instruction is still running. What remains in either after
 * the pass is broken, and that is what IsStray and NeverEnds report. StartStory has to come before
 * each story, as both would otherwise carry over.
 */
#include "import/fields/field_scanner.h"

#include "foundation/vocabulary/enum_values.h"
#include "import/body/wrappers.h"

namespace kvdocx {

void FieldScanner::StartStory()
{
    open_.clear();
    inInstruction_.clear();
}

void FieldScanner::OnParagraphContent()
{
    const Handler content = Bind<&FieldScanner::OnParagraphContent>(this);
    switch (sax_.WordElement()) {
    case ElementToken::r: return sax_.EnterElement(Bind<&FieldScanner::OnRunChild>(this));
    case ElementToken::smartTag: return sax_.EnterElement(content);
    case ElementToken::fldSimple:
    case ElementToken::hyperlink:
        open_.push_back({sax_.Ordinal(), sax_.WordElement() == ElementToken::fldSimple});
        return sax_.EnterElement(content, Bind<&FieldScanner::EndElement>(this));
    default: EnterWrapper(sax_, content);
    }
}

void FieldScanner::OnRunChild()
{
    if (sax_.WordElement() == ElementToken::ruby)
        return sax_.EnterElement(Bind<&FieldScanner::OnRubyChild>(this));
    if (sax_.WordElement() != ElementToken::fldChar)
        return;
    const auto type = sax_.ReadEnum<FieldCharType>(AttributeToken::fldCharType);
    if (type == FieldCharType::begin) {
        open_.push_back({sax_.Ordinal(), false});
        inInstruction_.insert(sax_.Ordinal());
    } else if (type && !open_.empty() && !open_.back().isSimple) {
        // Both "separate" and "end" close the instruction, so a field without a result leaves the
        // set at its end. Erasing a second time does nothing.
        inInstruction_.erase(open_.back().ordinal);
        if (type == FieldCharType::end)
            open_.pop_back();
    }
}

// The second pass reads the runs of a ruby's base in the place of the run that holds it.
void FieldScanner::OnRubyChild()
{
    if (sax_.WordElement() == ElementToken::rubyBase)
        sax_.EnterElement(Bind<&FieldScanner::OnRubyBaseChild>(this));
}

void FieldScanner::OnRubyBaseChild()
{
    if (sax_.WordElement() == ElementToken::r)
        sax_.EnterElement(Bind<&FieldScanner::OnRunChild>(this));
}

void FieldScanner::EndElement()
{
    // Beginnings still in their instruction lie inside the closing element, above its entry. With
    // a hyperlink and then a stray field on the stack, the field goes first and the pop below
    // takes the hyperlink.
    while (!open_.empty() && IsStray(open_.back().ordinal))
        open_.pop_back();
    if (!open_.empty())
        open_.pop_back();
}

bool FieldScanner::NeverEnds(uint32_t ordinal) const
{
    // The search needs open_ in rising order of ordinal. Pushing in reading order and removing
    // from the back alone keeps it so.
    return std::ranges::binary_search(open_, ordinal, {}, &Entry::ordinal);
}

}  // namespace kvdocx
