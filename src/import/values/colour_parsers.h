// Colours as attributes give them, turned into 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kvdocx {

constexpr uint32_t AutomaticColour = 0xFF000000;

// Six or three digits, with or without a number sign.
std::optional<uint32_t> ParseHexColour(std::u16string_view text);
// Whatever is not a colour counts as automatic.
uint32_t ParseColourOrAuto(std::u16string_view text);
uint32_t ParseHighlightColour(std::u16string_view text);
std::optional<uint32_t> ParseVmlColour(std::u16string_view text);

}  // namespace kvdocx
