/*
 * Runs the same texts through both integer parsers, which agree until a number leaves the 32-bit
 * range.
 */
#include "foundation/numbers.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

TEST(Numbers, SaturateOrWrapAtTheLimits)
{
    // Parsing skips leading blanks and stops at the first non-digit. The plain parser wraps
    // 2147483648 to INT32_MIN, but 4294967296 gives -1, not the 0 that wrapping would give.
    const std::tuple<std::u16string_view, int32_t, int32_t> cases[] = {
        {u" \t-12abc", -12, -12},
        {u"+", 0, 0},
        {u"2147483648", INT32_MAX, INT32_MIN},
        {u"4294967296", INT32_MAX, -1},
        {u"-2147483648", INT32_MIN, INT32_MIN},
        {u"-99999999999999999999999", INT32_MIN, -1},
    };
    for (const auto& [text, saturated, plain] : cases) {
        EXPECT_EQ(ParseIntSaturated(text), saturated);
        EXPECT_EQ(ParseIntPlain(text), plain);
    }
}

}  // namespace
}  // namespace kvdocx
