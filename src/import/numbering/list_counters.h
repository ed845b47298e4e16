// Counts the paragraphs of lists as WordprocessingML does.
#pragma once

#include "import/numbering/list_records.h"

#include <set>

namespace kvdocx {

struct LevelCounter {
    std::optional<int32_t> value;  // the level's start, until it has been set
    bool counting = false;
    bool impliedUse = false;  // a deeper level has been used without it
    int32_t restartMark = 0;  // the highest 1-based level used since this one was; 0 for none
};

// Begins anew in every header, footer and style.
struct ListState {
    std::array<LevelCounter, ListLevelCount> counters;
    std::array<const ListLevelRecord*, ListLevelCount> overrides{};  // in force for the latest paragraph
    int32_t levelsInUse = 0;                                         // by the latest paragraph; 0 before the first
    int32_t deepestCountedLevel = 0;
};

// A paragraph's place in its list.
struct ListItem {
    const ListLevelRecord* level = nullptr;
    const ListLevelRecord* higherLevel = nullptr;  // the one above it in this list
    bool higherLevelNumbered = false;              // the list has numbered a paragraph at that level
    const AbstractNumRecord* list = nullptr;
    int32_t number = 0;
    bool restarts = false;

    // Legal numbering shows every number in decimal.
    std::optional<ListNumberFormat> Format() const { return level->ShownFormat(); }
    bool IsNumbered() const { return Format() != ListNumberFormat::bullet && Format() != ListNumberFormat::none; }
};

class ListCounters {
public:
    explicit ListCounters(const ListDefinitions& lists) : lists_(lists) {}

    // Nothing when the num defines no such level.
    std::optional<ListItem> CountParagraph(const NumRecord& num, int32_t level);
    void ResetListStates();

private:
    void ApplyStartOverride(const LevelOverrideRecord& record, LevelCounter& counter, ListItem& item);

    const ListDefinitions& lists_;
    // Nums of one abstract list count together; a num without one counts alone.
    std::map<const void*, ListState> states_;
    std::set<const LevelOverrideRecord*> appliedOverrides_;
};

}  // namespace kvdocx
