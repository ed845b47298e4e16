/*
 * Checks that measures are clamped to the range of their target, that counts and sizes beyond it
 * throw, and that quotients are rounded and clamped.
 */
#include "foundation/narrow.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

TEST(Narrowing, MeasuresSaturateAndCountsFail)
{
    EXPECT_EQ(Saturate<int16_t>(40000), 32767);
    EXPECT_EQ(Saturate<uint16_t>(-1), 0);
    EXPECT_THROW(CheckedCount<uint16_t>(65536), CFError);
    EXPECT_THROW(CheckedSize(uint64_t{1} << 31), CFError);
}

TEST(Narrowing, MultiplyDivideRoundsAwayFromZero)
{
    // 2.5 becomes 3, and -2.5 becomes -3 whether the factor or the divisor is negative.
    EXPECT_EQ(MultiplyDivide(5, 1, 2), 3);
    EXPECT_EQ(MultiplyDivide(-5, 1, 2), -3);
    EXPECT_EQ(MultiplyDivide(5, 1, -2), -3);
    // The product needs more than 32 bits, and the quotient 4294967294 is clamped.
    EXPECT_EQ(MultiplyDivide(INT32_MAX, 4, 2), INT32_MAX);
}

}  // namespace
}  // namespace kvdocx
