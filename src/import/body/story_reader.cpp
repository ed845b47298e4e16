/*
 * Runs both passes over a recorded story and turns the result into blocks. The body is outlined
 * and read in two separate calls, so that definitions can be loaded in between, while headers,
 * footers and text boxes do both in one. All of them share a single story object, which is emptied
 * when its blocks are emitted, so one story must be flushed before another is begun.
 */
#include "import/body/story_reader.h"

#include "foundation/error.h"

#include <utility>

namespace kvdocx {

void StoryReader::OutlineBody(const XmlRecording& document)
{
    use_.firstPass.StartStory();
    RunMainPartPass(document, Bind<&FirstPass::FirstPassBodyChild>(&use_.firstPass), {});
    // A body without section properties still gets one section, which ReadBody needs as its
    // current one.
    if (use_.sections.All().empty())
        use_.sections.NewSection();
}

std::vector<TextBlock> StoryReader::ReadBody(XmlRecording document)
{
    // Needs OutlineBody to have run. Only the width is set here, because replacing the story would
    // lose the paragraph count and last ordinal found by the first pass.
    use_.sections.MoveTo(0);
    use_.story.availableTextWidth = use_.sections.Current().ColumnWidth();
    ReserveParagraphs();
    RunMainPartPass(document, Bind<&BlockContent::OnBlockContent>(&use_.content),
                    Bind<&BlockContent::EndStory>(&use_.content));
    std::exchange(document, {});  // an assignment would keep the string's buffer
    return FlushStory();
}

void StoryReader::RunMainPartPass(const XmlRecording& document, Handler bodyChildren, Handler bodyEnd)
{
    bodyChildren_ = bodyChildren;
    bodyEnd_ = bodyEnd;
    use_.sax.Dispatch(document, {NamespaceId::Wordprocessing, ElementToken::document},
                      Bind<&StoryReader::OnDocumentChild>(this));
    // The handler is still set only if no w:body took it, which also covers a part with the wrong
    // root.
    if (bodyChildren_)
        RaiseError(ResultCode::BadInput);
}

void StoryReader::OnDocumentChild()
{
    // Taking the handler out marks the body as found, so a second w:body would be skipped.
    if (use_.sax.WordElement() == ElementToken::body && bodyChildren_)
        use_.sax.EnterElement(std::exchange(bodyChildren_, {}), bodyEnd_);
    else if (use_.sax.WordElement() == ElementToken::background)
        ReadBackground();
}

// A child, such as a VML fill, describes more than one colour can show.
void StoryReader::ReadBackground()
{
    const auto colour = use_.sax.FindAttribute(AttributeToken::color);
    pageColour_ =
        colour ? ResolveShadingColour({ShadingPattern::solid, ParseColourOrAuto(*colour)}, NoPageColour) : NoPageColour;
    // The colour is stored before the children are read, so that any child can still cancel it.
    use_.sax.EnterElement(Bind<&StoryReader::DropBackground>(this));
}

std::vector<TextBlock> StoryReader::ReadHeaderFooter(const XmlRecording& part, ElementToken root)
{
    // A header or footer spans the whole text width of the section, not one column. The section
    // must therefore be made current before this call.
    use_.story = {.mode = StoryMode::HeaderFooter, .availableTextWidth = use_.sections.Current().TextWidth()};
    use_.text.ResetFontSelection();
    use_.numbering.ResetPartState();
    return ReadStory(part, root);
}

std::vector<TextBlock> StoryReader::ReadTextBox(const XmlRecording& content, int32_t textWidth)
{
    // Unlike a header or footer, a text box leaves the font selection and the numbering state as
    // they are.
    use_.story = {.mode = StoryMode::TextFrame, .availableTextWidth = textWidth};
    return ReadStory(content, ElementToken::txbxContent);
}

std::vector<TextBlock> StoryReader::ReadStory(const XmlRecording& recording, ElementToken root)
{
    const ElementRecord element{NamespaceId::Wordprocessing, root};
    use_.firstPass.StartStory();
    // A different root ends the reading before the second pass.
    if (!use_.sax.Dispatch(recording, element, Bind<&FirstPass::FirstPassBlock>(&use_.firstPass)))
        return {};
    ReserveParagraphs();
    use_.sax.Dispatch(recording, element, Bind<&BlockContent::OnBlockContent>(&use_.content),
                      Bind<&BlockContent::EndStory>(&use_.content));
    return use_.story.model.text.empty() ? std::vector<TextBlock>() : FlushStory();
}

// Each paragraph has at least its mark.
void StoryReader::ReserveParagraphs()
{
    TextModel& model = use_.story.model;
    model.paragraphs.reserve(use_.story.paragraphCount);
    model.text.reserve(use_.story.paragraphCount);
}

std::vector<TextBlock> StoryReader::FlushStory()
{
    // Leaves a fresh story behind for the next reader.
    return use_.emitter.EmitBlocks(std::exchange(use_.story, {}));
}

}  // namespace kvdocx
