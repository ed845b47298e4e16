/*
 * Turns incoming characters into the text and runs of the story's model. Characters go into the
 * text first and stay pending until FlushRun closes them as one run, with the formatting, font
 * selection and marker in force at that moment. A flush therefore has to come before any of these
 * change. Closing a paragraph ends with a reset of the paragraph state.
 */
#include "import/text/text_writer.h"

#include "foundation/narrow.h"
#include "import/properties/host_character_format.h"

namespace kvdocx {
namespace {

constexpr char16_t LastAsciiCharacter = 0x7F;

// Characters below the space are left out, so that each passes the filter in AppendCharacter. The
// ones taken in bulk skip that method and its upper-casing, which is why InsertText does this only
// without Caps.
bool IsPlainAscii(char16_t character)
{
    return character >= u' ' && character <= LastAsciiCharacter;
}

}  // namespace

TextWriter::TextWriter(Story& story, WorkingProperties& working, const FontSelector& fonts, const StyleSheet& styles,
                       const SectionList& sections)
    : story_(story), working_(working), fonts_(fonts), styles_(styles), sections_(sections)
{
}

bool TextWriter::CanInsertContent() const
{
    return !working_.run.Has(Vanish) && !story_.fieldHidesText;
}

void TextWriter::InsertText(std::u16string_view text)
{
    if (!CanInsertContent())
        return;
    while (!text.empty()) {
        const char16_t character = text.front();
        text.remove_prefix(1);
        AppendCharacter(character);
        // The font cannot change from one ASCII character to the next.
        if (IsPlainAscii(character) && !working_.run.Has(Caps))
            story_.model.text += TakeWhile(text, IsPlainAscii);
    }
    FlushRun();
}

void TextWriter::AppendCharacter(char16_t character)
{
    // These codes mark structure in the story, so they enter only through the methods that write
    // them; a stray object character would have no record to go with it.
    if (character == ControlCode::Terminator || character == ControlCode::Object ||
        character == ControlCode::ParagraphMark)
        return;
    if (working_.run.Has(Caps))
        character = ToUpperWideChar(character);
    // Comes before the append, because a font change closes the pending run, which must not take
    // in the new character.
    SelectFontForCharacter(character);
    story_.model.text += character;
}

uint32_t TextWriter::InsertObjectCharacter()
{
    story_.model.text += ControlCode::Object;
    FlushRun();
    return story_.model.Length();
}

// No run covers the final mark.
void TextWriter::InsertParagraphMark(ParagraphMark mark)
{
    if (mark == ParagraphMark::Final) {
        // Must precede both the terminator, which would otherwise fall into the run, and the
        // closed flag, after which FlushRun does nothing.
        FlushRun(Flush::Forced);
        story_.model.text += ControlCode::Terminator;
        story_.closed = true;
    } else {
        story_.model.text += ControlCode::ParagraphMark;
        FlushRun();
    }
    CheckedSize(uint64_t{story_.model.Length()} * sizeof(char16_t));
    story_.model.AddParagraph(working_.pendingFormat, ParagraphStyleNumber(),
                              story_.mode == StoryMode::Main ? sections_.CurrentIndex() + 1 : 0);
    working_.ResetParagraphState();
}

void TextWriter::SelectFontForCharacter(char16_t character)
{
    const FontSelection chosen = fonts_.Choose(working_.run, character, selection_);
    if (chosen.font != selection_.font || chosen.charset != selection_.charset)
        FlushRun();
    selection_ = chosen;
}

void TextWriter::FlushRun(Flush flush)
{
    TextModel& model = story_.model;
    // In a story without text, a forced flush thus adds a run at position 1 of length 0.
    const bool needsEmptyRun = flush == Flush::Forced && (story_.currentMarker != 0 || model.runs.empty());
    if (story_.closed || (model.Length() == model.CommittedRunLength() && !needsEmptyRun))
        return;
    const HostCharacterFormat format = BuildHostCharacterFormat(working_.run, fonts_.Fonts(), selection_);
    model.AddRun({model.characterFormats.FindOrAdd(format.font), format.colour, format.background,
                  format.baselineOffset, RunStyleNumber(), story_.currentMarker});
}

uint16_t TextWriter::RunStyleNumber() const
{
    const uint32_t style = working_.run.style;
    return style != 0 && style != styles_.defaultFontStyle ? styles_.HostNumber(style) : ParagraphStyleNumber();
}

uint16_t TextWriter::ParagraphStyleNumber() const
{
    return styles_.HostNumber(working_.paragraph.style != 0 ? working_.paragraph.style : styles_.defaultParagraphStyle);
}

}  // namespace kvdocx
