/*
 * Merges recorded paragraph properties, either into another recording or into actual properties.
 * One template serves both, since the two structs use the same field names, and a field that was
 * not stated leaves the target alone. The difference lies in the tab stops: a recording keeps its
 * clearing stops for later use, while actual properties drop them once they have done their work.
 */
#include "import/properties/paragraph_properties.h"

namespace kvdocx {
namespace {

// The host shows 14 and a word processor allows 64. Every paragraph copies its style's, so there must be a limit.
constexpr size_t MaxTabStops = 256;

void PutTabStop(TabStops& stops, TabStop stop)
{
    // Finding the place by binary search keeps the list sorted, and a stop at a position already
    // taken replaces the old one.
    const auto place = std::ranges::lower_bound(stops, stop.position, {}, &TabStop::position);
    if (place != stops.end() && place->position == stop.position)
        *place = stop;
    else
        stops.insert(place, stop);
    // Over the limit, the stop farthest to the right goes, which may be the new one.
    if (stops.size() > MaxTabStops)
        stops.pop_back();
}

void OverlayValues(auto& target, const ParagraphTokenStream& tokens)
{
    Overlay(target.leftIndent, tokens.leftIndent);
    Overlay(target.firstLineIndent, tokens.firstLineIndent);
    Overlay(target.rightIndent, tokens.rightIndent);
    Overlay(target.spaceBefore, tokens.spaceBefore);
    Overlay(target.spaceAfter, tokens.spaceAfter);
    Overlay(target.line, tokens.line);
    Overlay(target.lineRule, tokens.lineRule);
    Overlay(target.justification, tokens.justification);
    Overlay(target.numId, tokens.numId);
    Overlay(target.level, tokens.level);
    Overlay(target.keepLines, tokens.keepLines);
    Overlay(target.keepNext, tokens.keepNext);
    Overlay(target.pageBreakBefore, tokens.pageBreakBefore);
    Overlay(target.widowControl, tokens.widowControl);
    Overlay(target.borders, tokens.borders);
    Overlay(target.shading, tokens.shading);
    for (const TabStop stop : tokens.tabStops)
        PutTabStop(target.tabStops, stop);
}

}  // namespace

void ParagraphTokenStream::AddTabStop(TabStopKind kind, int32_t position)
{
    // The upper bound also makes the position fit into 16 bits.
    if (kind != TabStopKind::bar && position > 0 && position < HostTabStop::Unused)
        PutTabStop(tabStops, {kind, static_cast<uint16_t>(position)});
}

void ParagraphTokenStream::Append(const ParagraphTokenStream& later)
{
    OverlayValues(*this, later);
}

void ParagraphProperties::ApplyTokens(const ParagraphTokenStream& tokens)
{
    OverlayValues(*this, tokens);
    // A clearing stop has by now replaced the stop at its position: with stops at 720 and 1440,
    // clearing 720 leaves only 1440.
    std::erase_if(tabStops, [](TabStop stop) { return stop.kind == TabStopKind::clear; });
}

}  // namespace kvdocx
