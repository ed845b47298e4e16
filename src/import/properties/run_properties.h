// The formatting of a run, and what a w:rPr does to it. Sizes and positions are in half-points.
#pragma once

#include "import/properties/shading.h"

#include <bitset>

namespace kvdocx {

// The character decides which of a run's four fonts it takes.
enum Script : uint8_t { AsciiScript, EastAsianScript, HighAnsiScript, ComplexScript, ScriptCount };

template <typename Value>
using PerScript = std::array<Value, ScriptCount>;

constexpr ThemeFont NoThemeFont{-1};
// Ten points, in half-points.
constexpr int32_t DefaultRunSize = 20;

// The on/off properties of a run.
enum RunFlag : uint8_t {
    Bold,
    Italic,
    IsComplexScript,
    ComplexBold,
    ComplexItalic,
    Caps,
    Strike,
    DoubleStrike,
    Vanish,
    RunFlagCount
};
using RunFlags = std::bitset<RunFlagCount>;

// In a style, an on/off property that is on inverts what it meets.
enum class ToggleMode { Assign, Toggle };

// The net effect of a stream of run properties. It is as large for a chain of a thousand styles as for one.
struct RunTokenStream {
    // flags = (flags & keep) ^ flip
    struct FlagChange {
        RunFlags keep = RunFlags().set();
        RunFlags flip;

        RunFlags AppliedTo(RunFlags flags) const { return (flags & keep) ^ flip; }
        void Append(FlagChange later) { *this = {keep & later.keep, later.AppliedTo(flip)}; }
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
    RunFlags flags;

    bool Has(RunFlag flag) const { return flags[flag]; }
    void ApplyTokens(const RunTokenStream& tokens, ToggleMode mode);
};

}  // namespace kvdocx
