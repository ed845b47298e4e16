/*
 * Answers questions about the desktop without a real one: resolution and colours are fixed, while
 * font signatures and the wait cursor go through the tables shared with the host.
 */
#include "platform/screen.h"

#include "kvdocx_host.h"

#include <bit>

namespace kvdocx::platform {
namespace {

// The colours of a fresh Windows desktop, as 0x00BBGGRR.
constexpr uint32_t DefaultSystemColours[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0,
};

constexpr int32_t StandardDpi = 96;

}  // namespace

ScreenDpi ScreenDpi::Query()
{
    // Replaces the 120 that a ScreenDpi has by default.
    return {StandardDpi, StandardDpi};
}

std::optional<uint32_t> SystemColour(uint32_t index)
{
    // The table holds the indexes 0 to 30; 31 and above give nothing.
    return index < std::size(DefaultSystemColours) ? std::optional(DefaultSystemColours[index]) : std::nullopt;
}

std::optional<FontSignature> QueryFontSignature(const FontQuery& font)
{
    KvFontSignature signature{};
    // The face alone decides; height, weight and the other fields of the query have no influence.
    if (!KvGetFontSignature(font.face.c_str(), &signature))
        return std::nullopt;
    // Compiles only while both structures have the same size; their fields must also keep the same
    // order.
    return std::bit_cast<FontSignature>(signature);
}

WaitCursor::WaitCursor()
{
    // Cursors may nest, as each adds one to the count and its destructor takes one away.
    KvAddToWaitCursor(1);
}

WaitCursor::~WaitCursor()
{
    KvAddToWaitCursor(-1);
}

}  // namespace kvdocx::platform
