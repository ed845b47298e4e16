// Reads the fonts of the theme part. Its colours are not needed: wherever one is used, its value is given too.
#pragma once

#include "import/fonts/font_list.h"
#include "package/opc_reader.h"

namespace kvdocx {

class ThemeReader {
public:
    ThemeReader(SaxDispatcher& sax, OpcReader& opc, FontList& fonts) : sax_(sax), opc_(opc), fonts_(fonts) {}

    void ReadTheme();

private:
    ElementToken Token() const { return sax_.Element().TokenIn(NamespaceId::Drawing); }
    void HandleThemeChild();
    void HandleThemeElementsChild();
    void HandleFontSchemeChild();
    void HandleThemeFont();
    void SetThemeFont(std::initializer_list<std::pair<ThemeFont, ThemeFont>> majorAndMinor);

    SaxDispatcher& sax_;
    OpcReader& opc_;
    FontList& fonts_;
    bool inMajorFont_ = false;
};

}  // namespace kvdocx
