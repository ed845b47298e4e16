// Which code pages hold a character.
#pragma once

#include <cstdint>

namespace kvdocx {

// The signature bits of the single-byte code pages, and of 932; 0 for a character that never decides a code page.
uint32_t CodePageMaskOf(char16_t character);

}  // namespace kvdocx
