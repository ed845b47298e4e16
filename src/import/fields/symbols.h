// Single characters in a font of their own: w:sym and the SYMBOL field.
#pragma once

#include "import/text/text_writer.h"

namespace kvdocx {

class Symbols {
public:
    Symbols(SaxDispatcher& sax, FontList& fonts, WorkingProperties& working, TextWriter& text)
        : sax_(sax), fonts_(fonts), working_(working), text_(text)
    {
    }

    void OnSymbol();
    // The instruction is what follows the keyword. False when it names no character.
    bool ParseSymbolField(std::u16string_view instruction);

private:
    // A size of 0 keeps the run's.
    void InsertSymbol(char16_t character, std::optional<uint32_t> font, int32_t size);

    SaxDispatcher& sax_;
    FontList& fonts_;
    WorkingProperties& working_;
    TextWriter& text_;
};

}  // namespace kvdocx
