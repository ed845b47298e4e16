/*
 * Folds run properties into a stream or into final values. On/off properties are kept as two
 * parallel effects, one that assigns and one that inverts, and the choice between them waits until
 * ApplyTokens.
 */
#include "import/properties/run_properties.h"

namespace kvdocx {
namespace {

void OverlayValues(auto& target, const RunTokenStream& tokens)
{
    Overlay(target.size, tokens.size);
    Overlay(target.complexSize, tokens.complexSize);
    Overlay(target.position, tokens.position);
    Overlay(target.colour, tokens.colour);
    Overlay(target.highlight, tokens.highlight);
    Overlay(target.fonts, tokens.fonts);
    Overlay(target.themeFonts, tokens.themeFonts);
    Overlay(target.shading, tokens.shading);
    Overlay(target.underline, tokens.underline);
    Overlay(target.verticalAlign, tokens.verticalAlign);
}

}  // namespace

void RunTokenStream::SetFlag(RunFlag flag, bool on)
{
    // The assignment clears the flag's bit through keep, then flip sets it again if the flag is
    // on.
    const FlagChange assignment{RunFlags().set().reset(flag), RunFlags().set(flag, on)};
    // Only a flag that is on can invert: Bold on twice leaves its bit kept and flip at 0, so
    // nothing changes, while off clears the bit in both effects.
    const bool inverts = on && flag != IsComplexScript && flag != DoubleStrike;
    assigned.Append(assignment);
    toggled.Append(inverts ? FlagChange{.flip = RunFlags().set(flag)} : assignment);
}

void RunTokenStream::Append(const RunTokenStream& later)
{
    OverlayValues(*this, later);
    assigned.Append(later.assigned);
    toggled.Append(later.toggled);
    marks |= later.marks;
}

void RunProperties::ApplyTokens(const RunTokenStream& tokens, ToggleMode mode)
{
    OverlayValues(*this, tokens);
    flags = (mode == ToggleMode::Toggle ? tokens.toggled : tokens.assigned).AppliedTo(flags);
}

}  // namespace kvdocx
