#include "import/values/css_length.h"

#include "foundation/narrow.h"
#include "foundation/numbers.h"
#include "foundation/text.h"
#include "foundation/vocabulary/name_table.h"
#include "hostdata/format_records.h"

#include <algorithm>
#include <cstdlib>

namespace kvdocx {
namespace {

// Percentages, em and ex need a reference, which VML does not have here; like unknown units they give 0.
KV_VOCABULARY(LengthUnit, LengthUnitNames, cm, in, mm, pc, pt, px);

struct Scale {
    int64_t numerator = 0;
    int64_t denominator = 1;
    bool rounds = true;
};

// digits * 10^exponent. Binary fractions would make 0.7in one twip short.
struct Decimal {
    int64_t digits = 0;
    int64_t exponent = 0;
};

// Leaves room for the multiplication by any unit.
constexpr int64_t DigitLimit = 1'000'000'000'000;

Scale ScaleOfUnit(LengthUnit unit, int32_t dpi)
{
    constexpr int64_t TenthsOfMmPerInch = 254;
    constexpr int64_t PointsPerPica = 12;
    switch (unit) {
    case LengthUnit::cm: return {int64_t{100} * TwipsPerInch, TenthsOfMmPerInch};
    case LengthUnit::mm: return {int64_t{10} * TwipsPerInch, TenthsOfMmPerInch};
    case LengthUnit::in: return {TwipsPerInch, 1, false};
    case LengthUnit::pc: return {PointsPerPica * TwipsPerPoint, 1, false};
    case LengthUnit::pt: return {TwipsPerPoint, 1, false};
    case LengthUnit::px: return dpi > 0 ? Scale{TwipsPerInch, dpi} : Scale{};
    }
    return {};
}

Scale ScaleOf(std::u16string_view unit, int32_t dpi, DefaultUnit defaultUnit)
{
    if (defaultUnit == DefaultUnit::Plain)
        return {1, 1};
    if (unit.empty() && defaultUnit == DefaultUnit::Emu)
        return {1, EmuPerTwip};
    const auto known = FindValue<LengthUnit>(unit);
    return known ? ScaleOfUnit(*known, dpi) : Scale{};
}

void AppendDigits(Decimal& number, std::u16string_view digits)
{
    for (const char16_t digit : digits) {
        if (number.digits < DigitLimit)
            number.digits = number.digits * 10 + (digit - u'0');
        else
            ++number.exponent;
    }
}

// The "e" of "em" is left for the unit.
int32_t TakeExponent(std::u16string_view& text)
{
    std::u16string_view rest = text;
    if (!SkipPrefix(rest, u"e") && !SkipPrefix(rest, u"E"))
        return 0;
    const int32_t exponent = ParseIntSaturated(rest);
    if (!SkipPrefix(rest, u"-"))
        SkipPrefix(rest, u"+");
    if (TakeWhile(rest, IsAsciiDigit).empty())
        return 0;
    text = rest;
    return exponent;
}

Decimal TakeNumber(std::u16string_view& text)
{
    Decimal number;
    AppendDigits(number, TakeWhile(text, IsAsciiDigit));
    if (SkipPrefix(text, u".")) {
        const std::u16string_view fraction = TakeWhile(text, IsAsciiDigit);
        AppendDigits(number, fraction);
        number.exponent -= std::ssize(fraction);
    }
    number.exponent += TakeExponent(text);
    return number;
}

int64_t Convert(Decimal number, Scale scale)
{
    // Below it, a value or a denominator can take another factor of ten, and the rounding can still be added.
    constexpr int64_t Limit = INT64_MAX / 20;
    int64_t value = number.digits * scale.numerator;
    for (; number.exponent > 0 && value != 0 && value < Limit; --number.exponent)
        value *= 10;
    for (; number.exponent < 0 && value != 0; ++number.exponent) {
        if (scale.denominator < Limit)
            scale.denominator *= 10;
        else
            value /= 10;
    }
    return (value + (scale.rounds ? scale.denominator / 2 : 0)) / scale.denominator;
}

}  // namespace

int32_t ParseCssLength(std::u16string_view text, int32_t dpi, DefaultUnit defaultUnit)
{
    const bool negative = SkipPrefix(text, u"-");
    if (!negative)
        SkipPrefix(text, u"+");
    const Decimal number = TakeNumber(text);
    const int64_t length = Convert(number, ScaleOf(text, dpi, defaultUnit));
    return Saturate<int32_t>(negative ? -length : length);
}

// Either sign rounds to the nearest twip, so that an offset that the export wrote reads back as itself.
int32_t ParseEmuOffset(std::u16string_view text)
{
    constexpr int64_t Half = EmuPerTwip / 2;
    const int64_t value = std::clamp(ParseInt64(text), Half - INT64_MAX, INT64_MAX - Half);
    const int64_t twips = (std::abs(value) + Half) / EmuPerTwip;
    return Saturate<int32_t>(value < 0 ? -twips : twips);
}

int32_t ParseEmuSize(std::u16string_view text)
{
    return std::max(ParseEmuOffset(text), 0);
}

}  // namespace kvdocx
