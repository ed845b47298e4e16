// The w:shd of runs, paragraphs and cells, and the one colour that the host shows for it.
#pragma once

#include "foundation/sax_dispatcher.h"
#include "foundation/vocabulary/enum_values.h"
#include "import/properties/overlay.h"
#include "import/values/colour_parsers.h"

namespace kvdocx {

constexpr ShadingPattern UnknownPattern{-1};

struct Shading {
    ShadingPattern pattern = ShadingPattern::nil;
    uint32_t colour = AutomaticColour;
    uint32_t fill = AutomaticColour;

    bool operator==(const Shading&) const = default;
};

struct ShadingTokens {
    std::optional<ShadingPattern> pattern;
    std::optional<uint32_t> colour;
    std::optional<uint32_t> fill;

    // False when the element has no attribute of shading. Theme colours count, though they are not resolved.
    bool ReadShading(SaxDispatcher& sax);
};

void Overlay(auto& target, const ShadingTokens& stated)
{
    Overlay(target.pattern, stated.pattern);
    Overlay(target.colour, stated.colour);
    Overlay(target.fill, stated.fill);
}

// The fallback stands for no visible shading.
uint32_t ResolveShadingColour(const Shading& shading, uint32_t fallback);

}  // namespace kvdocx
