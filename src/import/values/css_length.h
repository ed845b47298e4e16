// The lengths of VML, and of DrawingML, in twips.
#pragma once

#include <cstdint>
#include <string_view>

namespace kvdocx {

// What a number without a unit means.
enum class DefaultUnit {
    None,  // it gives 0
    Emu,
    Plain,  // it stays as it is, and so does a number with a unit
};

int32_t ParseCssLength(std::u16string_view text, int32_t dpi, DefaultUnit defaultUnit);
int32_t ParseEmuOffset(std::u16string_view text);
// Never negative.
int32_t ParseEmuSize(std::u16string_view text);

}  // namespace kvdocx
