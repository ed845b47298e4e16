// Colours by name, as 0x00BBGGRR.
#pragma once

#include "foundation/vocabulary/name_table.h"

namespace kvdocx {

// clang-format off
inline constexpr NamedValue HighlightColorTable[] = {
    {"black", 0x000000}, {"blue", 0xFF0000}, {"cyan", 0xFFFF00}, {"darkBlue", 0x800000}, {"darkCyan", 0x808000},
    {"darkGray", 0x808080}, {"darkGreen", 0x008000}, {"darkMagenta", 0x800080}, {"darkRed", 0x000080},
    {"darkYellow", 0x008080}, {"green", 0x00FF00}, {"lightGray", 0xC0C0C0}, {"magenta", 0xFF00FF},
    {"none", 0xFF000000}, {"red", 0x0000FF}, {"white", 0xFFFFFF}, {"yellow", 0x00FFFF},
};

// The preset colours that VML can name.
inline constexpr NamedValue BasicColourNames[] = {
    {"aqua", 0xFFFF00}, {"black", 0x000000}, {"blue", 0xFF0000}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},
    {"green", 0x008000}, {"lime", 0x00FF00}, {"maroon", 0x000080}, {"navy", 0x800000}, {"olive", 0x008080},
    {"purple", 0x800080}, {"red", 0x0000FF}, {"silver", 0xC0C0C0}, {"teal", 0x808000}, {"white", 0xFFFFFF},
    {"yellow", 0x00FFFF},
};

// The values are the system's indexes of its colours.
inline constexpr NamedValue SystemColorTable[] = {
    {"3dDkShadow", 21}, {"3dLight", 22}, {"activeBorder", 10}, {"activeCaption", 2}, {"appWorkspace", 12},
    {"background", 1}, {"btnFace", 15}, {"btnHighlight", 20}, {"btnShadow", 16}, {"btnText", 18},
    {"captionText", 9}, {"gradientActiveCaption", 27}, {"gradientInactiveCaption", 28}, {"grayText", 17},
    {"highlight", 13}, {"highlightText", 14}, {"hotLight", 26}, {"inactiveBorder", 11}, {"inactiveCaption", 3},
    {"inactiveCaptionText", 19}, {"infoBk", 24}, {"infoText", 23}, {"menu", 4}, {"menuBar", 30},
    {"menuHighlight", 29}, {"menuText", 7}, {"scrollBar", 0}, {"window", 5}, {"windowFrame", 6}, {"windowText", 8},
};
// clang-format on

static_assert(IsSorted(HighlightColorTable) && IsSorted(BasicColourNames) && IsSorted(SystemColorTable));

}  // namespace kvdocx
