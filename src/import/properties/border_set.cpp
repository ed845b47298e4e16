/*
 * Reads border attributes and converts their units: the space becomes twips on reading, while the
 * size stays in eighths of a point until WidthOfLines turns it into twips.
 */
#include "import/properties/border_set.h"

#include "foundation/narrow.h"
#include "hostdata/format_records.h"

namespace kvdocx {

uint16_t Border::WidthOfLines(int lines) const
{
    // Adding half the divisor rounds to the nearest twip: one line of size 1 is 2.5 twips and
    // gives (20 + 4) / 8 = 3.
    return Saturate<uint16_t>((int64_t{size} * lines * TwipsPerPoint + EighthsPerPoint / 2) / EighthsPerPoint);
}

std::optional<Side> SideOf(ElementToken token)
{
    switch (token) {
    case ElementToken::top: return TopSide;
    case ElementToken::left: return LeftSide;
    case ElementToken::bottom: return BottomSide;
    case ElementToken::right: return RightSide;
    case ElementToken::between:
    case ElementToken::insideH: return InsideH;
    case ElementToken::bar:
    case ElementToken::insideV: return InsideV;
    default: return std::nullopt;
    }
}

Border ReadBorderAttributes(SaxDispatcher& sax)
{
    return {sax.ReadEnum<BorderStyle>().value_or(BorderStyle::none),
            Saturate<uint16_t>(int64_t{sax.ReadInt(AttributeToken::space).value_or(0)} * TwipsPerPoint),
            sax.ReadInt(AttributeToken::sz).value_or(0)};
}

}  // namespace kvdocx
