/*
 * Works out the number of each list paragraph from the paragraphs before it. CountParagraph finds
 * the level in force, notes levels that were skipped, applies a start override or a due restart,
 * advances the counter, and marks deeper levels for a later restart. The state is kept per
 * abstract list, so calls must follow the order of the document, and ResetListStates must come
 * between stories that count separately.
 */
#include "import/numbering/list_counters.h"

#include "foundation/narrow.h"

#include <utility>

namespace kvdocx {
namespace {

// A restartLevel of 0 means never. Otherwise a level restarts after one as high as restartLevel or
// higher: with 1, a mark of 1 restarts it and a mark of 2 does not.
bool RestartsAfter(const ListLevelRecord& level, int32_t mark)
{
    return level.restartLevel != 0 && level.restartLevel >= mark;
}

// A level that the num replaces stands in for the list's own, and is the higher level of the deeper paragraphs that
// follow.
void TakeLevels(ListState& state, int32_t level, const ListLevelRecord* ownLevel, ListItem& item)
{
    const AbstractNumRecord& list = *item.list;
    item.level = ownLevel ? ownLevel : &list.Level(level);
    if (level > 0) {
        item.higherLevel = state.overrides[level - 1] ? state.overrides[level - 1] : &list.Level(level - 1);
        item.higherLevelNumbered = state.counters[level - 1].counting;
    }
    std::fill(state.overrides.begin() + level, state.overrides.end(), nullptr);
    state.overrides[level] = ownLevel;
}

// A paragraph at level 2 that follows none at level 1 is number 1.1, so the next one at level 1 is number 2.
void ImplySkippedLevels(const AbstractNumRecord& list, ListState& state, int32_t level)
{
    // A level is implied if it has not been used yet or is due for a restart. The mark INT32_MAX
    // restarts nothing, and keeps the level from being implied again until a higher level lowers
    // it.
    for (int32_t skipped = state.levelsInUse; skipped < level; ++skipped) {
        LevelCounter& counter = state.counters[skipped];
        if (state.levelsInUse == 0)
            counter.impliedUse = true;
        else if (RestartsAfter(list.Level(skipped), counter.restartMark))
            counter = {.counting = counter.counting, .impliedUse = true, .restartMark = INT32_MAX};
    }
    state.levelsInUse = level + 1;
}

void RestartIfDue(ListState& state, int32_t level, ListItem& item)
{
    LevelCounter& counter = state.counters[level];
    // The implied use took the start value, so counting is switched on and Advance goes one
    // further.
    if (counter.impliedUse) {
        counter.counting |= item.IsNumbered();
        for (LevelCounter& deeper : std::span(state.counters).subspan(level))
            deeper.impliedUse = false;
    }
    // A higher level that has been used since cancels an implied use too.
    const int32_t mark = std::exchange(counter.restartMark, 0);
    // The list's own level decides whether to restart, while the level in force gives the start.
    // Counting is off again, so Advance shows the start itself.
    if (mark != 0 && RestartsAfter(item.list->Level(level), mark)) {
        counter = {item.level->start};
        item.restarts = true;
    }
}

void MarkDeeperLevels(ListState& state, int32_t level)
{
    for (int32_t deeper = level + 1; deeper <= state.deepestCountedLevel; ++deeper) {
        int32_t& mark = state.counters[deeper].restartMark;
        // Keeps the smallest number, which is the highest level: after paragraphs at levels 1 and
        // 2, the mark of level 3 stays 1.
        mark = mark == 0 ? level + 1 : std::min(mark, level + 1);
    }
}

void Advance(ListState& state, int32_t level, ListItem& item)
{
    LevelCounter& counter = state.counters[level];
    // Without a value the count begins at the list's own start, even if the num replaces the
    // level. A start of 3 gives 3 first, since counting is still off, and then 4.
    const int32_t current = counter.value.value_or((item.list ? item.list->Level(level) : *item.level).start);
    item.number = Saturate<int32_t>(int64_t{current} + (counter.counting ? 1 : 0));
    counter.value = item.number;
    counter.counting = true;
    state.deepestCountedLevel = std::max(state.deepestCountedLevel, level);
}

}  // namespace

// The level is 0-based and must be below ListLevelCount, as it indexes the arrays directly.
std::optional<ListItem> ListCounters::CountParagraph(const NumRecord& num, int32_t level)
{
    const LevelOverrideRecord* replacement = FindIn(num.overrides, level);
    const ListLevelRecord* ownLevel = replacement && replacement->level ? &*replacement->level : nullptr;
    ListItem item{.level = ownLevel, .list = FindIn(lists_.abstractNums, num.abstractId)};
    if (!item.list && !ownLevel)
        return std::nullopt;

    // The key is an address, so the records must stay where they are while paragraphs are counted.
    ListState& state = states_[item.list ? static_cast<const void*>(item.list) : &num];
    if (item.list) {
        TakeLevels(state, level, ownLevel, item);
        ImplySkippedLevels(*item.list, state, level);
    }
    // Comes before RestartIfDue: it clears the restart mark, so the overridden start is not
    // replaced by an ordinary restart.
    if (replacement)
        ApplyStartOverride(*replacement, state.counters[level], item);
    if (item.list)
        RestartIfDue(state, level, item);
    // Bullets and levels without their own number do not advance, but they still mark deeper
    // levels below.
    if (item.IsNumbered() && item.level->ownPlaceholder)
        Advance(state, level, item);
    MarkDeeperLevels(state, level);
    return item;
}

void ListCounters::ApplyStartOverride(const LevelOverrideRecord& record, LevelCounter& counter, ListItem& item)
{
    // Each override works once, at its first paragraph; later ones count on from there. The start
    // of a replacing level takes precedence over the separate start value.
    if (!record.start || !appliedOverrides_.insert(&record).second)
        return;
    counter = {record.level ? record.level->start : *record.start};
    item.restarts = true;
}

void ListCounters::ResetListStates()
{
    // Both go together, or a num used again in the next story would miss its start override.
    states_.clear();
    appliedOverrides_.clear();
}

}  // namespace kvdocx
