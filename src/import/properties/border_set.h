// The borders of paragraphs, tables and cells.
#pragma once

#include "foundation/sax_dispatcher.h"
#include "foundation/vocabulary/enum_values.h"

namespace kvdocx {

// A paragraph's border between counts as InsideH, its bar as InsideV.
enum Side : uint8_t { TopSide, LeftSide, BottomSide, RightSide, InsideH, InsideV, SideCount };
constexpr size_t OuterSideCount = InsideH;

struct Border {
    BorderStyle style = BorderStyle::none;
    uint16_t space = 0;  // twips
    int32_t size = 0;    // eighths of a point

    bool operator==(const Border&) const = default;
    bool IsVisible() const { return style != BorderStyle::none && style != BorderStyle::nil; }
    // Of so many lines of this size.
    uint16_t WidthOfLines(int lines) const;
};

using BorderSet = std::array<Border, SideCount>;
using BorderTokens = std::array<std::optional<Border>, SideCount>;

std::optional<Side> SideOf(ElementToken token);
Border ReadBorderAttributes(SaxDispatcher& sax);

}  // namespace kvdocx
