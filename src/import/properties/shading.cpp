/*
 * Reads shading attributes into tokens, and reduces a finished Shading to one colour by mixing
 * pattern colour and fill by the pattern's density. ReadShading keeps an unknown pattern name as
 * UnknownPattern, which ResolveShadingColour answers with the fallback. Densities are in
 * thousandths, so that pct12 can be 125.
 */
#include "import/properties/shading.h"

#include "platform/screen.h"

namespace kvdocx {
namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t FullDensity = 1000;
constexpr uint32_t ChannelMask = 0xFF;

using enum ShadingPattern;
constexpr std::pair<ShadingPattern, uint32_t> ShadingBlendTable[] = {
    {pct5, 50},   {pct10, 100}, {pct12, 125}, {pct15, 150}, {pct20, 200}, {pct25, 250}, {pct30, 300}, {pct35, 350},
    {pct37, 375}, {pct40, 400}, {pct45, 450}, {pct50, 500}, {pct55, 550}, {pct60, 600}, {pct62, 625}, {pct65, 650},
    {pct70, 700}, {pct75, 750}, {pct80, 800}, {pct85, 850}, {pct87, 875}, {pct90, 900}, {pct95, 950}, {solid, 1000},
};

uint32_t DensityOf(ShadingPattern pattern)
{
    if (pattern == nil || pattern == clear)
        return 0;
    const auto* found = std::ranges::find(ShadingBlendTable, pattern, &std::pair<ShadingPattern, uint32_t>::first);
    // A pattern that is not in the table counts as density 0, so only its fill shows.
    return found == std::end(ShadingBlendTable) ? 0 : found->second;
}

uint32_t BlendShadingColour(uint32_t colour, uint32_t fill, uint32_t density)
{
    uint32_t blend = 0;
    for (const int shift : {0, 8, 16}) {
        // For pct25 with black on white, a channel gives (0 * 250 + 255 * 750) / 1000 = 191, so
        // the blend is 0xBFBFBF. The density must not exceed FullDensity, or the unsigned
        // subtraction wraps.
        const uint32_t mixed =
            (colour >> shift & ChannelMask) * density + (fill >> shift & ChannelMask) * (FullDensity - density);
        blend |= mixed / FullDensity << shift;
    }
    return blend;
}

}  // namespace

bool ShadingTokens::ReadShading(SaxDispatcher& sax)
{
    bool any = false;
    while (const auto attribute = sax.NextAttribute()) {
        switch (attribute->token) {
        case AttributeToken::val: pattern = FindValue<ShadingPattern>(attribute->value).value_or(UnknownPattern); break;
        case AttributeToken::color: colour = ParseColourOrAuto(attribute->value); break;
        case AttributeToken::fill: fill = ParseColourOrAuto(attribute->value); break;
        case AttributeToken::themeColor:
        case AttributeToken::themeFill:
        case AttributeToken::themeFillShade:
        case AttributeToken::themeFillTint:
        case AttributeToken::themeShade:
        case AttributeToken::themeTint: break;
        // The continue skips the assignment after the switch, so an unrelated attribute does not
        // make the element count as shading.
        default: continue;
        }
        any = true;
    }
    return any;
}

uint32_t ResolveShadingColour(const Shading& shading, uint32_t fallback)
{
    if (shading.pattern == UnknownPattern)
        return fallback;
    const uint32_t density = DensityOf(shading.pattern);
    if (density == 0)
        return shading.fill == AutomaticColour ? fallback : shading.fill;
    const uint32_t colour = shading.colour == AutomaticColour
                                ? platform::SystemColour(platform::WindowTextColourIndex).value_or(0)
                                : shading.colour;
    // A pattern needs a real colour behind it, so an automatic fill is taken as white here, though
    // with density 0 it gives the fallback.
    return BlendShadingColour(colour, shading.fill == AutomaticColour ? White : shading.fill, density);
}

}  // namespace kvdocx
