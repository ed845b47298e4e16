// What the settings and the document properties decide for the whole import.
#pragma once

#include <cstdint>
#include <string>

namespace kvdocx {

constexpr int32_t StandardTabInterval = 720;

struct DocumentSettings {
    int32_t defaultTabInterval = StandardTabInterval;  // twips; 0 for no default stops
    bool hangingIndentIsTabStop = true;
    bool firstCellMarginCoversBorder = true;
    std::u16string title;
    std::u16string hyperlinkBase;
};

}  // namespace kvdocx
