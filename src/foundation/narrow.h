// Arithmetic on input values is done in 64 bits. These are the three ways back into a narrower field.
#pragma once

#include "foundation/error.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace kvdocx {

// A measure takes the nearest value that its field can hold.
template <std::integral Field>
constexpr Field Saturate(std::integral auto measure)
{
    if (std::in_range<Field>(measure))
        return static_cast<Field>(measure);
    return std::cmp_less(measure, 0) ? std::numeric_limits<Field>::min() : std::numeric_limits<Field>::max();
}

// A count or an index that does not fit its field fails the conversion.
template <std::integral Field>
constexpr Field CheckedCount(std::integral auto count)
{
    if (!std::in_range<Field>(count))
        RaiseError(ResultCode::InternalFailure);
    return static_cast<Field>(count);
}

// No block may be larger than a 32-bit host can address; call this before allocating.
constexpr uint32_t CheckedSize(uint64_t bytes)
{
    if (!std::in_range<int32_t>(bytes))
        RaiseError(ResultCode::OutOfMemory);
    return static_cast<uint32_t>(bytes);
}

// value * numerator / denominator, rounded half away from zero and saturated; -1 for a denominator of 0.
constexpr int32_t MultiplyDivide(int32_t value, int32_t numerator, int32_t denominator)
{
    if (denominator == 0)
        return -1;
    const int64_t product = int64_t{value} * numerator;
    const int64_t half = int64_t{denominator} / 2;
    return Saturate<int32_t>(((product < 0) == (denominator < 0) ? product + half : product - half) / denominator);
}

}  // namespace kvdocx
