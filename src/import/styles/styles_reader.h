// Reads the styles part.
#pragma once

#include "import/properties/paragraph_property_reader.h"
#include "import/properties/run_property_reader.h"
#include "import/properties/table_property_reader.h"
#include "import/styles/style_sheet.h"
#include "package/opc_reader.h"

namespace kvdocx {

// Holds references to the dispatcher, the package, the fonts and the sheet, which must all outlive
// it. The handlers take no element as an argument, so what one must tell another is kept in
// members between calls.
class StylesReader {
public:
    StylesReader(SaxDispatcher& sax, const OpcReader& opc, FontList& fonts, StyleSheet& styles);

    // A part that cannot be extracted leaves the document without styles.
    void ImportStyles();

private:
    void OnStylesChild();
    void OnDocDefaultsChild();
    void OnParagraphDefaultChild();
    void OnRunDefaultChild();
    void EndParagraphDefaults();
    void EndRunDefaults();
    void AddStyle();
    void NoteDefaultStyle(const StyleRecord& style);
    void OnStyleChild();
    void StartCondition();
    void OnConditionChild();
    void EndCondition();
    void EnterProperties(TextTokens& text, TableStyleCondition condition);
    TableStyleTokens& CellFormatsOf(TableStyleCondition condition);
    void EndStyles();

    SaxDispatcher& sax_;
    const OpcReader& opc_;
    FontList& fonts_;
    StyleSheet& styles_;
    ParagraphPropertyReader paragraphReader_;
    RunPropertyReader runReader_;
    TablePropertyReader tableReader_;
    // Tokens of the docDefaults child being read; the end handlers apply them to the sheet's
    // defaults.
    TextTokens defaults_;
    // The condition whose element is open, for the handlers of its children and of its end.
    TableStyleCondition condition_ = UnconditionalFormat;
    // Index of the built-in Normal style, or 0 while none has been read.
    uint32_t normalStyle_ = 0;
};

}  // namespace kvdocx
