// The headers that start the payloads of pictures, links and embedded objects.
#pragma once

#include <array>
#include <cstdint>

namespace kvdocx::test {

#pragma pack(push, 1)

// A picture's file follows after one more word. A link's ANSI name follows at once, and then a WideLinkHeader.
struct PictureHeader {
    std::array<uint16_t, 2> constants{0, 220};
    uint32_t payloadLength = 0;
    uint16_t scale = 100;
    std::array<uint8_t, 6> reserved{};
    uint16_t linkSize = 0;
    uint16_t extraSize = 0;
    std::array<char, 4> extension{};
};
static_assert(sizeof(PictureHeader) == 24);

struct WideLinkHeader {
    uint16_t reserved1 = 0;
    uint32_t present = 1;
    uint32_t nameSize = 0;
    uint32_t reserved2 = 0;
};

struct EmbeddedObjectHeader {
    uint32_t length = 0;
    std::array<uint16_t, 3> classWords{0xFFFF, 0, 10};
    std::array<char, 10> classTag{'C', 'K', 'v', 'o', 'b', 'j', 'I', 't', 'e', 'm'};
    uint32_t constant1 = 0x100;
    uint32_t number = 1;
    uint32_t constant2 = 1;
    uint32_t constant3 = 0x10000;
    uint16_t reserved = 0;
    uint32_t storageSize = 0;
};
static_assert(sizeof(EmbeddedObjectHeader) == 42);

#pragma pack(pop)

}  // namespace kvdocx::test
