/*
 * Converts a width to twips: a pct of 2500 against a reference of 9000 gives 4500, and auto gives
 * 0.
 */
#include "import/properties/table_properties.h"

#include "foundation/narrow.h"

namespace kvdocx {

int32_t WidthValue::ToTwips(int32_t reference) const
{
    constexpr int32_t Whole = 5000;  // fiftieths of a percent
    if (value <= 0)
        return 0;
    if (type == WidthType::pct)
        return MultiplyDivide(value, reference, Whole);
    return type == WidthType::dxa ? value : 0;
}

}  // namespace kvdocx
