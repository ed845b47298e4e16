/*
 * Converts colour text to numbers with red in the lowest byte, by reading hexadecimal digits or
 * looking up names. The parsers that do not return an optional fall back to AutomaticColour.
 */
#include "import/values/colour_parsers.h"

#include "foundation/numbers.h"
#include "foundation/text.h"
#include "foundation/vocabulary/colours.h"
#include "platform/screen.h"

namespace kvdocx {

std::optional<uint32_t> ParseHexColour(std::u16string_view text)
{
    constexpr size_t Channels = 3;
    SkipPrefix(text, u"#");
    // Fewer than six digits are read as one for each channel, and 0x11 doubles it: F80 gives FF,
    // 88 and 00, so 0x000088FF. Text after the third channel is ignored.
    const size_t digits = text.size() < 2 * Channels ? 1 : 2;
    uint32_t colour = 0;
    for (size_t channel = 0; channel < Channels; ++channel) {
        const auto value = ParseHexDigits(text, digits);
        if (!value)
            return std::nullopt;
        colour |= (digits == 1 ? *value * 0x11 : *value) << (8 * channel);
        text.remove_prefix(digits);
    }
    return colour;
}

uint32_t ParseColourOrAuto(std::u16string_view text)
{
    return ParseHexColour(text).value_or(AutomaticColour);
}

uint32_t ParseHighlightColour(std::u16string_view text)
{
    return FindNamedValue(text, HighlightColorTable).value_or(AutomaticColour);
}

std::optional<uint32_t> ParseVmlColour(std::u16string_view text)
{
    // A palette index may follow: "red [10]".
    if (const size_t bracket = text.find(u'['); bracket != std::u16string_view::npos)
        text = TrimSpaces(text.substr(0, bracket));
    // Digits without a number sign are not read as hexadecimal here, only looked up as names.
    if (text.starts_with(u'#'))
        return ParseHexColour(text);
    if (const auto systemIndex = FindNamedValue(text, SystemColorTable))
        return platform::SystemColour(*systemIndex);
    return FindNamedValue(text, BasicColourNames);
}

}  // namespace kvdocx
