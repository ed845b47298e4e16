// The w:pPr and w:rPr of a story, which change the working properties.
#pragma once

#include "import/properties/paragraph_property_reader.h"
#include "import/properties/run_property_reader.h"
#include "import/properties/working_properties.h"
#include "import/styles/style_sheet.h"

namespace kvdocx {

class DirectProperties {
public:
    DirectProperties(SaxDispatcher& sax, FontList& fonts, const StyleSheet& styles, const Story& story,
                     WorkingProperties& working);

    // Accept the current element, and call the handler once it has taken effect.
    void EnterParagraphProperties(Handler end);
    void EnterRunProperties(Handler end);

    // In a table a paragraph's style goes on top of the table's, so it waits until the style is known.
    void ApplyParagraphStyleOnce();

private:
    void OnParagraphPropertiesChild();
    void SetParagraphStyle(std::u16string_view id);
    void ApplyStyleTokens(uint32_t index);
    void ApplyParagraphTokens();
    void EndParagraphProperties();
    void EnterParagraphMarkProperties();
    void EndParagraphMarkProperties();
    void OnRunPropertiesChild();
    void ReadRunStyle();
    void ApplyRunTokens();
    void EndRunProperties();

    SaxDispatcher& sax_;
    const StyleSheet& styles_;
    const Story& story_;
    WorkingProperties& working_;
    ParagraphPropertyReader paragraphReader_;
    RunPropertyReader runReader_;
    ParagraphTokenStream paragraphTokens_;
    RunTokenStream runTokens_;
    Handler paragraphEnd_;
    Handler runEnd_;
};

}  // namespace kvdocx
