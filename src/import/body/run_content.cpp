#include "import/body/run_content.h"

#include "hostdata/document_records.h"
#include "import/body/wrappers.h"

namespace kvdocx {

void RunContent::OnParagraphContent()
{
    const Handler content = Bind<&RunContent::OnParagraphContent>(this);
    switch (use_.sax.WordElement()) {
    case ElementToken::r: return StartRun();
    case ElementToken::fldSimple: return use_.fields.OnSimpleField(content);
    case ElementToken::hyperlink: return use_.fields.OnHyperlink(content);
    case ElementToken::smartTag: return use_.sax.EnterElement(content);
    default:
        if (!EnterWrapper(use_.sax, content))
            OnOtherContent();
    }
}

void RunContent::OnOtherContent()
{
    if (use_.sax.WordElement() == ElementToken::bookmarkStart)
        use_.points.OnBookmarkStart();
}

void RunContent::StartRun()
{
    runStart_ = {use_.working.run, use_.text.FontSelected(), use_.story.model.Length()};
    afterRuby_.reset();
    use_.working.run = use_.working.paragraphLevelRun;
    use_.sax.EnterElement(Bind<&RunContent::OnRunChild>(this), Bind<&RunContent::EndRun>(this));
}

// A run that ends with a ruby leaves what its base left, as the base's runs in its place would: the paragraph's mark,
// for one, takes the properties of the last of them.
void RunContent::EndRun()
{
    if (afterRuby_ && use_.story.model.Length() == afterRuby_->textLength) {
        use_.working.run = afterRuby_->properties;
        use_.text.RestoreFontSelection(afterRuby_->font);
    }
    afterRuby_.reset();
}

void RunContent::OnRunChild()
{
    TextWriter& text = use_.text;
    switch (use_.sax.WordElement()) {
    case ElementToken::rPr:
        return use_.properties.EnterRunProperties(Bind<&TextWriter::SelectFontForParagraphMark>(&text));
    case ElementToken::t: return use_.sax.EnterTextElement(Bind<&TextWriter::InsertText>(&text));
    case ElementToken::tab: return text.InsertCharacter(ControlCode::Tab);
    case ElementToken::cr: return text.InsertCharacter(ControlCode::LineBreak);
    case ElementToken::softHyphen: return text.InsertCharacter(ControlCode::SoftHyphen);
    case ElementToken::noBreakHyphen: return text.InsertCharacter(u'-');
    case ElementToken::br: return OnBreak();
    case ElementToken::sym: return use_.symbols.OnSymbol();
    case ElementToken::fldChar: return use_.fields.OnFieldChar();
    case ElementToken::instrText: return use_.fields.OnInstructionText();
    case ElementToken::ruby: return StartRuby();
    default:
        if (text.CanInsertContent())
            OnObject();
    }
}

void RunContent::OnBreak()
{
    const auto type = FindValue<BreakType>(use_.sax.FindAttribute(AttributeToken::type).value_or(u"textWrapping"));
    if (type == BreakType::textWrapping)
        use_.text.InsertCharacter(ControlCode::LineBreak);
    else if (type == BreakType::page)
        use_.text.InsertCharacter(ControlCode::PageBreak);
    else if (type == BreakType::column && use_.hostVersion >= HostVersion1500)
        use_.text.InsertCharacter(ControlCode::ColumnBreak);
}

void RunContent::OnObject()
{
    const ElementToken token = use_.sax.WordElement();
    if (token == ElementToken::drawing)
        use_.drawingMl.StartDrawing();
    else if (token == ElementToken::object)
        use_.vml.HandleObjectElement();
    else if (token == ElementToken::pict && use_.story.mode != StoryMode::TextFrame)
        use_.vml.HandlePictElement();
}

// The host has no ruby. Its base, the text itself, takes the place of the run that holds it, and the reading above it
// (w:rt) and its layout (w:rubyPr) are lost. The runs of the base have their own properties, not those of the run
// around them; until that run has text of its own, they follow what came before it as if it were not there.
void RunContent::StartRuby()
{
    rubyRuns_.push_back(use_.working.run);
    if (use_.story.model.Length() == runStart_.textLength) {
        use_.working.run = runStart_.properties;
        use_.text.RestoreFontSelection(runStart_.font);
    }
    use_.sax.EnterElement(Bind<&RunContent::OnRubyChild>(this), Bind<&RunContent::EndRuby>(this));
}

void RunContent::OnRubyChild()
{
    if (use_.sax.WordElement() == ElementToken::rubyBase)
        use_.sax.EnterElement(Bind<&RunContent::OnRubyBaseChild>(this));
}

// Besides runs, a base holds only what may stand between them: bookmarks, and marks that are skipped.
void RunContent::OnRubyBaseChild()
{
    if (use_.sax.WordElement() == ElementToken::r)
        StartRun();
    else
        OnOtherContent();
}

// What the run holds after the ruby has the run's properties again and follows the base.
void RunContent::EndRuby()
{
    runStart_ = {use_.working.run, use_.text.FontSelected(), use_.story.model.Length()};
    afterRuby_ = runStart_;
    use_.working.run = rubyRuns_.back();
    rubyRuns_.pop_back();
}

}  // namespace kvdocx
