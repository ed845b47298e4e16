// What w:tblPr, w:trPr and w:tcPr state, in a table or in its style. Lengths are in twips.
#pragma once

#include "import/properties/border_set.h"
#include "import/properties/shading.h"

namespace kvdocx {

// A value that names no alignment is not "left": such a row has no indent.
constexpr Justification UnknownJustification{-1};

struct WidthValue {
    WidthType type = WidthType::auto_;
    int32_t value = 0;

    // A width that is not positive gives 0.
    int32_t ToTwips(int32_t reference) const;
};

using CellMargins = std::array<int32_t, OuterSideCount>;
using MarginTokens = std::array<std::optional<int32_t>, OuterSideCount>;

// Also those of a row's w:tblPrEx.
struct TableTokenStream {
    bool stated = false;  // it recorded any value at all
    std::optional<uint32_t> look;
    std::optional<int32_t> columnBandSize;
    std::optional<int32_t> rowBandSize;
    std::optional<int32_t> indent;
    std::optional<Justification> alignment;
    std::optional<WidthValue> width;
    BorderTokens borders;
    MarginTokens cellMargins;
    bool hasCellMargins = false;
    ShadingTokens shading;
};

struct RowTokenStream {
    bool stated = false;
    std::optional<Justification> alignment;
    std::optional<int32_t> gridBefore;
    std::optional<WidthValue> widthBefore;
    std::optional<uint16_t> height;
    std::optional<bool> cantSplit;
};

struct MergeFlags {
    bool starts = false;
    bool continues = false;
};

struct CellTokenStream {
    bool stated = false;
    std::optional<WidthValue> width;
    std::optional<int32_t> gridSpan;
    std::optional<VerticalAlignCell> verticalAlignment;
    BorderTokens borders;
    MarginTokens margins;
    bool hasMargins = false;
    ShadingTokens shading;
    MergeFlags horizontalMerge;
    MergeFlags verticalMerge;
};

}  // namespace kvdocx
