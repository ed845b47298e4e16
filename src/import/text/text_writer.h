// Puts characters into the story and closes its runs and paragraphs with the formatting in force.
#pragma once

#include "import/fonts/font_selector.h"
#include "import/properties/working_properties.h"
#include "import/sections/section_list.h"
#include "import/styles/style_sheet.h"

namespace kvdocx {

enum class Flush {
    IfText,
    // An empty run is closed too when it is needed: to carry the current marker, or as the story's only run.
    Forced,
};

enum class ParagraphMark { Ordinary, Final };

class TextWriter {
public:
    TextWriter(Story& story, WorkingProperties& working, const FontSelector& fonts, const StyleSheet& styles,
               const SectionList& sections);

    // False in a hidden run and where a field hides its text.
    bool CanInsertContent() const;

    void InsertText(std::u16string_view text);
    void InsertCharacter(char16_t character) { InsertText({&character, 1}); }
    // Appends a character in its font, hidden or not, and leaves its run open.
    void AppendCharacter(char16_t character);
    // Appends the placeholder of an inline object and returns its position.
    uint32_t InsertObjectCharacter();
    void InsertParagraphMark(ParagraphMark mark);

    // A change of font or character set closes the pending run.
    void SelectFontForCharacter(char16_t character);
    void SelectFontForParagraphMark() { SelectFontForCharacter(u'\r'); }
    void ResetFontSelection() { selection_ = {}; }
    // Text that takes the place of a run begins with the choice that stood before that run.
    const FontSelection& FontSelected() const { return selection_; }
    void RestoreFontSelection(const FontSelection& selection) { selection_ = selection; }
    void FlushRun(Flush flush = Flush::IfText);

private:
    uint16_t RunStyleNumber() const;
    uint16_t ParagraphStyleNumber() const;

    Story& story_;
    WorkingProperties& working_;
    const FontSelector& fonts_;
    const StyleSheet& styles_;
    const SectionList& sections_;
    FontSelection selection_;
};

}  // namespace kvdocx
