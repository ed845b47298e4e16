// One level of a list as the export defines it, made from what the host says about a paragraph or a style.
#pragma once

#include "hostdata/document_records.h"
#include "hostdata/string_pool.h"

#include <compare>

namespace kvdocx {

constexpr uint32_t LevelCount = ParagraphListFormat::LevelCount;

struct ListRequest {
    ParagraphListFormat list;
    HostParagraphFormat paragraph;
    const HostCharacterFormat& characters;  // of the first run
    uint32_t font;                          // in the font table
    const std::vector<std::u16string>& strings;
};

// Levels that agree in this can be one. What does not show in a level is 0.
struct LevelLook {
    uint32_t level = 0;
    HostListKind kind = HostListKind::Arabic;
    char16_t bullet = 0;
    int32_t size = 0;  // half-points
    uint32_t prefix = 0;
    uint32_t suffix = 0;
    uint8_t followCharacter = u'\t';
    int32_t tabLeft = 0;  // the indents, where a tab makes them matter
    int32_t tabFirst = 0;
    uint32_t colour = 0;
    uint32_t background = 0;
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    uint8_t underline = 0;

    auto operator<=>(const LevelLook&) const = default;
};

struct ExportListLevel {
    LevelLook look;
    int32_t start = 1;
    int32_t left = 0;
    int32_t first = 0;
    uint32_t font = 0;
    std::u16string_view styleName;
    bool inUse = false;
    bool restarts = false;
    bool isOutline = false;               // it shows the numbers of the levels above
    std::optional<int32_t> restartLevel;  // it restarts after a use of this 1-based level, or of a higher one

    // Nothing for a number at a level that does not exist.
    static std::optional<ExportListLevel> FromHost(const ListRequest& request, StringPool& strings);
    // For a level that no paragraph uses.
    static ExportListLevel Default(uint32_t level, bool isBullet, StringPool& strings);

    bool IsBullet() const { return look.kind == HostListKind::Bullet; }
    // A level in no use starts at 1, unless it shows the number that a paragraph above reached.
    int32_t WrittenStart() const { return start != 0 ? start : 1; }
    // Without one of its own, a level restarts after a use of any level above it.
    int32_t RestartLevel() const { return restartLevel.value_or(static_cast<int32_t>(look.level)); }
    bool Matches(const ExportListLevel& other) const { return other.inUse && look == other.look; }
    std::u16string LevelText(const StringPool& strings) const;
};

}  // namespace kvdocx
