#include "import/values/css_length.h"

#include "foundation/narrow.h"
#include "foundation/numbers.h"
#include "foundation/text.h"
#include "foundation/vocabulary/name_table.h"
#include "hostdata/format_records.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace kvdocx {
namespace {

// Percentages, em and ex need a reference, which VML does not have here; like unknown units they give 0.
KV_VOCABULARY(LengthUnit, LengthUnitNames, cm, in, mm, pc, pt, px);

struct Scale {
    int64_t numerator = 0;
    int64_t denominator = 1;
    bool rounds = true;
};

// digits * 10^exponent
struct Decimal {
    uint64_t digits = 0;
    int64_t exponent = 0;
};

// numerator / 10^places
struct Fraction {
    uint64_t numerator = 0;
    int64_t places = 0;
};

// A number with a fraction or an exponent is worked out in floating point, as producers do: 0.7in is 1007.99...
// twips, so 1007. A plain integer is worked out exactly.
struct Number {
    Decimal integer;
    std::optional<Fraction> fraction;
    std::optional<int32_t> exponent;

    bool IsIntegral() const { return !fraction && !exponent; }
};

// Digits beyond the fifteenth are left out: they hardly change a double, and below 2^53 the digits convert to one
// exactly, which the 32-bit build does on the x87 unit, whose rounding the host may have changed.
constexpr uint64_t DigitLimit = 100'000'000'000'000;
// Leaves room for the multiplication by any unit.
constexpr uint64_t IntegralDigitLimit = 10'000'000'000'000;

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

Decimal TakeInteger(std::u16string_view& text)
{
    Decimal number;
    for (const char16_t digit : TakeWhile(text, IsAsciiDigit)) {
        if (number.digits < DigitLimit)
            number.digits = number.digits * 10 + (digit - u'0');
        else
            ++number.exponent;
    }
    return number;
}

Fraction TakeFraction(std::u16string_view& text)
{
    Fraction fraction;
    for (const char16_t digit : TakeWhile(text, IsAsciiDigit)) {
        if (fraction.numerator < DigitLimit) {
            fraction.numerator = fraction.numerator * 10 + (digit - u'0');
            ++fraction.places;
        }
    }
    return fraction;
}

// The "e" of "em" is left for the unit.
std::optional<int32_t> TakeExponent(std::u16string_view& text)
{
    std::u16string_view rest = text;
    if (!SkipPrefix(rest, u"e") && !SkipPrefix(rest, u"E"))
        return std::nullopt;
    const int32_t exponent = ParseIntSaturated(rest);
    if (!SkipPrefix(rest, u"-"))
        SkipPrefix(rest, u"+");
    if (TakeWhile(rest, IsAsciiDigit).empty())
        return std::nullopt;
    text = rest;
    return exponent;
}

Number TakeNumber(std::u16string_view& text)
{
    Number number{TakeInteger(text)};
    if (SkipPrefix(text, u"."))
        number.fraction = TakeFraction(text);
    number.exponent = TakeExponent(text);
    return number;
}

int64_t ConvertIntegral(Decimal number, Scale scale)
{
    for (; number.digits >= IntegralDigitLimit; number.digits /= 10)
        ++number.exponent;
    // Below it, a value or a denominator can take another factor of ten, and the rounding can still be added.
    constexpr int64_t Limit = INT64_MAX / 20;
    auto value = static_cast<int64_t>(number.digits) * scale.numerator;
    for (; number.exponent > 0 && value != 0 && value < Limit; --number.exponent)
        value *= 10;
    return (value + (scale.rounds ? scale.denominator / 2 : 0)) / scale.denominator;
}

// The same on every system, which std::pow is not bound to be. Exact up to 10^22.
double PowerOfTen(int64_t exponent)
{
    constexpr int64_t Exact = 22;
    constexpr int64_t BeyondRange = 400;  // a double ends near 10^308
    double power = 1;
    for (int64_t step = 0; step < std::min(exponent, Exact); ++step)
        power *= 10;
    if (exponent <= Exact)
        return power;
    return exponent < BeyondRange ? power * PowerOfTen(exponent - Exact) : std::numeric_limits<double>::infinity();
}

double ScaleByPowerOfTen(double value, int64_t exponent)
{
    return exponent >= 0 ? value * PowerOfTen(exponent) : value / PowerOfTen(-exponent);
}

// Truncated towards zero.
int64_t SaturatedInteger(double value)
{
    constexpr double Limit = 9'223'372'036'854'775'807.0;
    if (!(value >= 1))  // NaN too, where an unknown unit (a scale of 0) met an infinite length
        return 0;
    return value >= Limit ? INT64_MAX : static_cast<int64_t>(value);
}

// x = integer + fraction, scaled by the exponent: the operations that lengths have always gone through, kept so that
// each one gives the twips it always gave. Nothing when a power of ten or the integer goes beyond the double's range,
// where they would lose the number: "1" and 400 zeros is infinite, and divided by 10^400 it gives NaN.
std::optional<double> ValueAsWritten(const Number& number)
{
    const Fraction fraction = number.fraction.value_or(Fraction{});
    const int32_t exponent = number.exponent.value_or(0);
    const double integer = ScaleByPowerOfTen(static_cast<double>(number.integer.digits), number.integer.exponent);
    const double divisor = PowerOfTen(fraction.places);
    const double power = PowerOfTen(std::abs(int64_t{exponent}));
    if (!std::isfinite(integer) || !std::isfinite(divisor) || !std::isfinite(power))
        return std::nullopt;
    const double x = integer + static_cast<double>(fraction.numerator) / divisor;
    return exponent >= 0 ? x * power : x / power;
}

// Each part's digits are scaled once, by the exponent together with the count of the digits that the integer left out
// or of the places of the fraction: "1", 400 zeros and "e-400" is 10^14 x 10^(386 - 400), which is 1.
double ValueOfCombinedPowers(const Number& number)
{
    const int64_t exponent = number.exponent.value_or(0);
    const Fraction fraction = number.fraction.value_or(Fraction{});
    // 0 x 10^400 would be NaN.
    const auto term = [](uint64_t digits, int64_t power) {
        return digits == 0 ? 0 : ScaleByPowerOfTen(static_cast<double>(digits), power);
    };
    return term(number.integer.digits, number.integer.exponent + exponent) +
           term(fraction.numerator, exponent - fraction.places);
}

int64_t ConvertFloating(const Number& number, Scale scale)
{
    const std::optional<double> asWritten = ValueAsWritten(number);
    const double x = asWritten ? *asWritten : ValueOfCombinedPowers(number);
    const double scaled = x * static_cast<double>(scale.numerator) / static_cast<double>(scale.denominator);
    return SaturatedInteger(scaled + (scale.rounds ? 0.5 : 0));
}

}  // namespace

int32_t ParseCssLength(std::u16string_view text, int32_t dpi, DefaultUnit defaultUnit)
{
    const bool negative = SkipPrefix(text, u"-");
    if (!negative)
        SkipPrefix(text, u"+");
    const Number number = TakeNumber(text);
    const Scale scale = ScaleOf(text, dpi, defaultUnit);
    const int64_t length =
        number.IsIntegral() ? ConvertIntegral(number.integer, scale) : ConvertFloating(number, scale);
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
