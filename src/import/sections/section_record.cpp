/*
 * Works out column width and page setup for a section, and mends measures that leave no room on
 * the page. Normalize belongs before the other two, which take the values as they stand.
 */
#include "import/sections/section_record.h"

#include "foundation/narrow.h"

namespace kvdocx {
namespace {

// Takes absolute values in 64 bits, as the lowest int32_t has no positive counterpart. Margins of
// 6000 and 7000 on 12240 leave no room, so both become 0.
void NormalizeMargins(int32_t& first, int32_t& second, int32_t pageSize)
{
    first = Saturate<int32_t>(std::abs(int64_t{first}));
    second = Saturate<int32_t>(std::abs(int64_t{second}));
    if (int64_t{first} + second >= pageSize)
        first = second = 0;
}

}  // namespace

int32_t SectionRecord::ColumnWidth() const
{
    if (columnCount == 1)
        return TextWidth();
    // Three columns on 9360 twips with gaps of 720 get (9360 - 1440) / 3 = 2640 each.
    const int64_t shared = TextWidth() - int64_t{columnCount - 1} * columnSpacing;
    return equalColumns ? static_cast<int32_t>(std::max<int64_t>(shared, 0) / columnCount) : 0;
}

PageSetup SectionRecord::Page() const
{
    return {pageWidth,
            pageHeight,
            Saturate<int16_t>(leftMargin),
            Saturate<int16_t>(topMargin),
            Saturate<int16_t>(rightMargin),
            Saturate<int16_t>(bottomMargin)};
}

void SectionRecord::Normalize()
{
    NormalizeMargins(topMargin, bottomMargin, pageHeight);
    NormalizeMargins(leftMargin, rightMargin, pageWidth);
    if (!equalColumns)
        columnCount = std::max(static_cast<int32_t>(columns.size()), 1);
    // Half of an odd height is no whole twip, so the distance is doubled rather than the height halved.
    for (int32_t* distance : {&headerDistance, &footerDistance}) {
        // At a height of 15841, a distance of 7920 stays and 7921 becomes 0.
        if (*distance < 0 || 2 * int64_t{*distance} >= pageHeight)
            *distance = 0;
    }
}

}  // namespace kvdocx
