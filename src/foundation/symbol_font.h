// The encoding of the Symbol font, in which the host draws bullets.
#pragma once

#include <cstdint>

namespace kvdocx {

// 0 when the font lacks the character.
uint8_t MapUnicodeToSymbolFont(char16_t character);

}  // namespace kvdocx
