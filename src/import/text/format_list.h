// Distinct format records in the order in which they were first added, referred to by 1-based index.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace kvdocx {

// Keeps each distinct format once in a vector and finds it again through a hash map keyed by its
// bytes. Both grow together in FindOrAdd, so an index from the map always fits the vector.
template <typename Format>
class FormatList {
    static_assert(std::has_unique_object_representations_v<Format>, "formats are compared byte by byte");

public:
    uint32_t FindOrAdd(const Format& format)
    {
        // Spares the hashing when a format repeats; 0 means that nothing was added yet.
        if (latest_ != 0 && SameBytes()(format, (*this)[latest_]))
            return latest_;
        // Count() + 1 is the place that the push below fills, so the two must stay together.
        const auto [entry, added] = indexes_.try_emplace(format, Count() + 1);
        if (added)
            formats_.push_back(format);
        return latest_ = entry->second;
    }

    // Index 0 wraps to the largest uint32_t, which makes at() throw.
    const Format& operator[](uint32_t index) const { return formats_.at(index - 1); }
    uint32_t Count() const { return static_cast<uint32_t>(formats_.size()); }

private:
    struct ByteHash {
        size_t operator()(const Format& format) const
        {
            return std::hash<std::string_view>()({reinterpret_cast<const char*>(&format), sizeof format});
        }
    };

    struct SameBytes {
        bool operator()(const Format& a, const Format& b) const { return std::memcmp(&a, &b, sizeof a) == 0; }
    };

    std::vector<Format> formats_;
    std::unordered_map<Format, uint32_t, ByteHash, SameBytes> indexes_;
    uint32_t latest_ = 0;  // neighbours mostly share their format
};

}  // namespace kvdocx
