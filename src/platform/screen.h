// What the filter asks of the user's desktop.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kvdocx::platform {

struct ScreenDpi {
    int32_t horizontal = 120;
    int32_t vertical = 120;

    static ScreenDpi Query();
};

constexpr uint32_t WindowTextColourIndex = 8;

// By the index that Windows gives it; nothing for an index that the system does not support.
std::optional<uint32_t> SystemColour(uint32_t index);

struct FontSignature {
    std::array<uint32_t, 4> unicodeSubsets{};
    std::array<uint32_t, 2> codePages{};
};

struct FontQuery {
    std::u16string face;
    int32_t height = 0;
    int32_t weight = 0;
    uint8_t charset = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
};

// Nothing when the system has no font of exactly that face.
std::optional<FontSignature> QueryFontSignature(const FontQuery& font);

// Shows the user that the filter is busy for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor();

private:
    [[maybe_unused]] void* replaced_ = nullptr;
};

}  // namespace kvdocx::platform
