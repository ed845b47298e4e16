// Chooses a font and a character set for each character, since a run of the host has only one of each.
#pragma once

#include "import/fonts/font_list.h"
#include "import/properties/run_properties.h"
#include "platform/code_page.h"

namespace kvdocx {

struct FontSelection {
    uint32_t font = 0;
    uint8_t fontCharset = Charset::Ansi;
    // The font's own, unless that is ANSI and its signature offers a code page that suits the character better.
    uint8_t charset = Charset::Ansi;
    uint32_t codePageBit = platform::CodePageTable[0].signatureBit;
};

class FontSelector {
public:
    explicit FontSelector(const FontList& fonts);

    // Where it can, the choice stays with the character set of the one before.
    FontSelection Choose(const RunProperties& run, char16_t character, const FontSelection& previous) const;
    const FontList& Fonts() const { return fonts_; }

private:
    FontSelection ChooseCodePageForCharacter(uint32_t font, char16_t character, const FontSelection& previous) const;

    const FontList& fonts_;
    uint32_t installedBits_ = 0;
    uint32_t ansiBit_ = 0;
};

}  // namespace kvdocx
