/*
 * Reads and writes numbers and on/off words in UTF-16 text. ParseInt64 does the scanning for
 * decimal input, and the two 32-bit forms differ only in how they narrow its result: one clamps,
 * the other wraps.
 */
#include "foundation/numbers.h"

#include "foundation/narrow.h"
#include "foundation/text.h"
#include "foundation/vocabulary/name_table.h"

namespace kvdocx {
namespace {

constexpr NamedValue OnOffValueNames[] = {{"0", 0}, {"1", 1}, {"false", 0}, {"off", 0}, {"on", 1}, {"true", 1}};
// A new name must go in at its sorted place, or the build fails.
static_assert(IsSorted(OnOffValueNames));

}  // namespace

int64_t ParseInt64(std::u16string_view text)
{
    TakeWhile(text, [](char16_t c) { return c == u' ' || c == u'\t'; });
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text.remove_prefix(1);

    int64_t magnitude = 0;
    for (const char16_t c : TakeWhile(text, IsAsciiDigit)) {
        const int digit = c - u'0';
        // Checked before the multiplication, because signed overflow is undefined. Too large a
        // number ends at the limit for its sign.
        if (magnitude > (INT64_MAX - digit) / 10)
            return negative ? INT64_MIN : INT64_MAX;
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

int32_t ParseIntSaturated(std::u16string_view text)
{
    return Saturate<int32_t>(ParseInt64(text));
}

int32_t ParseIntPlain(std::u16string_view text)
{
    constexpr int64_t Limit = UINT32_MAX;
    const int64_t value = ParseInt64(text);
    // 4294967040 is 0xFFFFFF00 and becomes -256, while 4294967296 is past the limit and gives -1.
    return value < -Limit || value > Limit ? -1 : static_cast<int32_t>(value);
}

std::optional<uint32_t> HexDigitValue(char16_t digit)
{
    if (IsAsciiDigit(digit))
        return digit - u'0';
    if (digit >= u'a' && digit <= u'f')
        return digit - u'a' + 10;
    if (digit >= u'A' && digit <= u'F')
        return digit - u'A' + 10;
    return std::nullopt;
}

std::optional<uint32_t> ParseHexDigits(std::u16string_view text, size_t count)
{
    // Too few characters give nothing, not a value from those present.
    if (text.size() < count)
        return std::nullopt;
    uint32_t value = 0;
    for (const char16_t c : text.substr(0, count)) {
        const auto digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        // Beyond eight digits the upper ones are shifted out and the low 32 bits remain.
        value = value * 16 + *digit;
    }
    return value;
}

std::optional<bool> ParseOnOffValue(std::u16string_view text)
{
    const auto value = FindNamedValue(text, OnOffValueNames);
    return value ? std::optional(*value != 0) : std::nullopt;
}

std::u16string FormatInteger(int64_t value, size_t digits)
{
    std::u16string text = Widen(std::to_string(value));
    // 7 with three digits becomes 007; a longer number is never cut.
    if (text.size() < digits)
        text.insert(0, digits - text.size(), u'0');
    return text;
}

}  // namespace kvdocx
