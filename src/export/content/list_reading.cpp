#include "export/content/list_reading.h"

#include "foundation/narrow.h"

#include <utility>

namespace kvdocx {
namespace {

bool RestartsAfter(const ExportListLevel& level, int32_t mark)
{
    const int32_t restartLevel = level.RestartLevel();
    return restartLevel != 0 && restartLevel >= mark;
}

// A reader takes a start below 1 for 1.
int32_t StartOf(const ExportListLevel& level)
{
    return std::max(level.WrittenStart(), 1);
}

}  // namespace

int32_t ListReading::State::Next(const DefinitionLevels& definition, uint32_t level)
{
    for (uint32_t skipped = levelsInUse; skipped < level; ++skipped) {
        Level& above = levels[skipped];
        if (levelsInUse == 0)
            above.impliedUse = true;
        else if (RestartsAfter(definition[skipped], above.restartMark))
            above = {.counting = above.counting, .impliedUse = true, .restartMark = INT32_MAX};
    }
    levelsInUse = level + 1;

    Level& counter = levels[level];
    if (counter.impliedUse) {
        counter.counting = true;
        for (Level& deeper : std::span(levels).subspan(level))
            deeper.impliedUse = false;
    }
    const int32_t mark = std::exchange(counter.restartMark, 0);
    if (mark != 0 && RestartsAfter(definition[level], mark))
        counter = {StartOf(definition[level])};

    const int32_t number =
        Saturate<int32_t>(int64_t{counter.value.value_or(StartOf(definition[level]))} + (counter.counting ? 1 : 0));
    counter.value = number;
    counter.counting = true;
    deepestCounted = std::max(deepestCounted, level);
    for (uint32_t deeper = level + 1; deeper <= deepestCounted; ++deeper) {
        int32_t& deeperMark = levels[deeper].restartMark;
        deeperMark =
            deeperMark == 0 ? static_cast<int32_t>(level + 1) : std::min(deeperMark, static_cast<int32_t>(level + 1));
    }
    return number;
}

bool ListReading::Count(const DefinitionLevels& levels, uint32_t level, int32_t number)
{
    State next = state_;
    if (next.Next(levels, level) != number)
        return false;
    state_ = next;
    counted_.emplace_back(level, number);
    return true;
}

bool ListReading::Recount(const DefinitionLevels& levels, uint32_t level, int32_t number)
{
    State replayed;
    for (const auto& [earlier, shown] : counted_) {
        if (replayed.Next(levels, earlier) != shown)
            return false;
    }
    if (replayed.Next(levels, level) != number)
        return false;
    state_ = replayed;
    counted_.emplace_back(level, number);
    return true;
}

}  // namespace kvdocx
