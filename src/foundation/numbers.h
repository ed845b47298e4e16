// Numbers and on/off values as text, independent of any locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvdocx {

// Blanks, a sign and decimal digits; whatever follows is ignored, and no digits give 0.
int32_t ParseIntSaturated(std::u16string_view text);
int64_t ParseInt64(std::u16string_view text);
// As above, but a magnitude of up to 32 bits wraps into the sign, and a larger one gives -1.
int32_t ParseIntPlain(std::u16string_view text);

std::optional<uint32_t> HexDigitValue(char16_t digit);
// The first so many characters, which must all be hexadecimal digits.
std::optional<uint32_t> ParseHexDigits(std::u16string_view text, size_t count);

std::optional<bool> ParseOnOffValue(std::u16string_view text);

inline bool ParseOnOffOrTrue(std::u16string_view text)
{
    return ParseOnOffValue(text).value_or(true);
}

// In decimal, padded with zeros to so many digits.
std::u16string FormatInteger(int64_t value, size_t digits = 0);

}  // namespace kvdocx
