// A recorded property is optional: it takes effect only where the document states it.
#pragma once

#include <array>
#include <optional>

namespace kvdocx {

// The target is a plain property, or another recorded one.
template <typename Value>
void Overlay(auto& target, const std::optional<Value>& stated)
{
    if (stated)
        target = *stated;
}

template <typename Value, size_t Count>
void Overlay(auto& targets, const std::array<std::optional<Value>, Count>& stated)
{
    for (size_t i = 0; i < Count; ++i)
        Overlay(targets[i], stated[i]);
}

}  // namespace kvdocx
