// Reads the font table part.
#pragma once

#include "import/fonts/font_list.h"
#include "package/opc_reader.h"

namespace kvdocx {

class FontTableReader {
public:
    FontTableReader(SaxDispatcher& sax, OpcReader& opc, FontList& fonts) : sax_(sax), opc_(opc), fonts_(fonts) {}

    void ReadFontTable();

private:
    void HandleFontElement();
    void HandleFontChild();
    void ReadSignature();
    void ReadCharset();
    void ReadFamily();
    void ReadPitch();
    // Bound as the end handler of a font element, when entry_ is complete.
    void AddFontEntry() { fonts_.AddFontEntry(entry_); }

    SaxDispatcher& sax_;
    OpcReader& opc_;
    FontList& fonts_;
    // The font being read; it is replaced at the start of the next named font. The empty face is
    // never added.
    ImportFontEntry entry_{u""};
};

}  // namespace kvdocx
