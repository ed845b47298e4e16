// The lists that the numbering part defines.
#pragma once

#include "hostdata/string_pool.h"
#include "import/properties/text_properties.h"

#include <map>

namespace kvdocx {

constexpr int32_t ListLevelCount = ParagraphListFormat::LevelCount;

// The text before or after a number. The host takes a single character, or a string.
struct NumberAffix {
    char16_t character = 0;  // the one next to the number
    uint16_t string = 0;     // in the pool; only for more than one character

    static NumberAffix Before(std::u16string_view text, StringPool& strings);
    static NumberAffix After(std::u16string_view text, StringPool& strings);
};

struct ListLevelRecord {
    int32_t start = 1;
    int32_t restartLevel = 0;  // it restarts after a use of this 1-based level, or of a higher one
    std::optional<ListNumberFormat> format = ListNumberFormat::decimal;
    bool isLegal = false;
    uint8_t followCharacter = u'\t';
    TextTokens tokens;

    std::u16string text;  // %1 stands for the number of the first level
    std::optional<size_t> ownPlaceholder;
    bool showsHigherLevels = false;
    NumberAffix prefix;
    NumberAffix suffix;

    // Legal numbering shows every number in decimal.
    std::optional<ListNumberFormat> ShownFormat() const { return isLegal ? ListNumberFormat::decimal : format; }
    // Takes the text apart once the level has been read.
    void EndLevel(int32_t level, StringPool& strings);
    // Between the last placeholder of a higher level and the own one.
    std::u16string_view TextBeforeOwnNumber() const;
    // Up to the first placeholder.
    std::u16string_view LeadingText() const;
    // The first character outside a placeholder.
    std::optional<char16_t> BulletCharacter() const;
};

struct AbstractNumRecord {
    std::map<int32_t, ListLevelRecord> levels;  // those that the document defines
    bool showsHigherLevels = false;

    const ListLevelRecord& Level(int32_t level) const;
    void EndAbstractNum(StringPool& strings);
};

struct LevelOverrideRecord {
    std::optional<int32_t> start;
    std::optional<ListLevelRecord> level;
};

struct NumRecord {
    int32_t abstractId = 0;
    std::map<int32_t, LevelOverrideRecord> overrides;
};

struct ListDefinitions {
    std::map<int32_t, AbstractNumRecord> abstractNums;
    std::map<int32_t, NumRecord> nums;
    StringPool strings;
};

}  // namespace kvdocx
