// The formatting of a run, and what a w:rPr does to it. Sizes and positions are in half-points.
#pragma once

#include "import/properties/shading.h"

namespace kvdocx {

// The character decides which of a run's four fonts it takes.
enum Script : uint8_t { AsciiScript, EastAsianScript, HighAnsiScript, ComplexScript, ScriptCount };

template <typename Value>
using PerScript = std::array<Value, ScriptCount>;

constexpr ThemeFont NoThemeFont{-1};
// Ten points, in half-points.
constexpr int32_t DefaultRunSize = 20;

enum RunFlag : uint16_t {
    Bold = 0x1,
    Italic = 0x2,
    IsComplexScript = 0x4,
    ComplexBold = 0x8,
    ComplexItalic = 0x10,
    Caps = 0x20,
    Strike = 0x40,
    DoubleStrike = 0x80,
    Vanish = 0x100,
};

// In a style, an on/off property that is on inverts what it meets.
enum class ToggleMode { Assign, Toggle };

// The net effect of a stream of run properties. It is as large for a chain of a thousand styles as for one.
struct RunTokenStream {
    // flags = (flags & keep) ^ flip
    struct FlagChange {
        uint16_t keep = UINT16_MAX;
        uint16_t flip = 0;

        uint16_t AppliedTo(uint16_t flags) const { return (flags & keep) ^ flip; }
        void Append(FlagChange later) { *this = {static_cast<uint16_t>(keep & later.keep), later.AppliedTo(flip)}; }
    };

    std::optional<int32_t> size;
    std::optional<int32_t> complexSize;
    std::optional<int32_t> position;
    std::optional<uint32_t> colour;
    std::optional<uint32_t> highlight;
    PerScript<std::optional<uint32_t>> fonts;
    PerScript<std::optional<ThemeFont>> themeFonts;
    ShadingTokens shading;
    std::optional<UnderlineStyle> underline;
    std::optional<VerticalAlignRun> verticalAlign;
    FlagChange assigned;
    FlagChange toggled;
    uint32_t marks = 0;  // the StyleMask of what it states

    void SetFlag(RunFlag flag, bool on);
    void Append(const RunTokenStream& later);
};

struct RunProperties {
    uint32_t style = 0;  // the paragraph's, unless the run has its own
    int32_t size = DefaultRunSize;
    int32_t complexSize = DefaultRunSize;
    int32_t position = 0;
    uint32_t colour = AutomaticColour;
    uint32_t highlight = AutomaticColour;
    PerScript<uint32_t> fonts{};  // indexes into the FontList
    PerScript<ThemeFont> themeFonts{NoThemeFont, NoThemeFont, NoThemeFont, NoThemeFont};
    Shading shading;
    UnderlineStyle underline = UnderlineStyle::none;
    VerticalAlignRun verticalAlign = VerticalAlignRun::baseline;
    uint16_t flags = 0;

    bool Has(RunFlag flag) const { return (flags & flag) != 0; }
    void ApplyTokens(const RunTokenStream& tokens, ToggleMode mode);
};

}  // namespace kvdocx
