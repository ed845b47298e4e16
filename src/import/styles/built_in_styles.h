// The numbers that the host has for well-known styles.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kvdocx {

constexpr uint32_t NormalStyleNumber = 0;
constexpr uint32_t DefaultParagraphFontNumber = 65;

std::optional<uint32_t> FindBuiltInStyle(std::u16string_view styleId);

}  // namespace kvdocx
