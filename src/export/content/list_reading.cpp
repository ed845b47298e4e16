#include "export/content/list_reading.h"

#include "foundation/narrow.h"

#include <algorithm>
#include <utility>

namespace kvdocx {
namespace {

bool RestartsAfter(int32_t restartLevel, int32_t mark)
{
    return restartLevel != 0 && restartLevel >= mark;
}

}  // namespace

ListReading::Rules ListReading::Rules::Of(const DefinitionLevels& levels)
{
    Rules rules;
    for (uint32_t index = 0; index < LevelCount; ++index) {
        rules.starts[index] = std::max(levels[index].WrittenStart(), 1);  // a reader takes a start below 1 for 1
        rules.restartLevels[index] = levels[index].RestartLevel();
    }
    return rules;
}

ListReading::Rules ListReading::Rules::With(uint32_t level, int32_t restartLevel) const
{
    Rules changed = *this;
    changed.restartLevels[level] = restartLevel;
    return changed;
}

bool ListReading::Step::AskRestarts(const Rules& rules, uint32_t level, int32_t mark)
{
    asked[level] = mark;
    return RestartsAfter(rules.restartLevels[level], mark);
}

ListReading::Step ListReading::State::Next(const Rules& rules, uint32_t level)
{
    Step step;
    for (uint32_t skipped = levelsInUse; skipped < level; ++skipped) {
        Level& above = levels[skipped];
        if (levelsInUse == 0)
            above.impliedUse = true;
        else if (step.AskRestarts(rules, skipped, above.restartMark))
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
    if (mark != 0 && step.AskRestarts(rules, level, mark))
        counter = {rules.starts[level]};

    step.number = Saturate<int32_t>(int64_t{counter.value.value_or(rules.starts[level])} + (counter.counting ? 1 : 0));
    counter.value = step.number;
    counter.counting = true;
    deepestCounted = std::max(deepestCounted, level);
    for (uint32_t deeper = level + 1; deeper <= deepestCounted; ++deeper) {
        int32_t& deeperMark = levels[deeper].restartMark;
        deeperMark =
            deeperMark == 0 ? static_cast<int32_t>(level + 1) : std::min(deeperMark, static_cast<int32_t>(level + 1));
    }
    return step;
}

bool ListReading::Count(const DefinitionLevels& levels, uint32_t level, int32_t number)
{
    const Rules rules = Rules::Of(levels);
    State next = state_;
    const Step step = next.Next(rules, level);
    if (step.number != number)
        return false;
    Take(rules, next, step, level);
    return true;
}

bool ListReading::CountRestartingAfter(const DefinitionLevels& levels, uint32_t level, int32_t restartLevel,
                                       int32_t number)
{
    if (restartLevel < 0 || std::cmp_greater_equal(restartLevel, level))
        RaiseError(ResultCode::InternalFailure);
    if (failed_[IndexOf(level, restartLevel)])
        return false;
    const Rules rules = Rules::Of(levels).With(level, restartLevel);
    const Alternative* apart = FindApart(level, restartLevel);
    State next = apart ? apart->state : state_;
    if (next.Next(rules, level).number != number)
        return false;
    counted_.emplace_back(level, number);
    CountAgain(rules);
    return true;
}

const ListReading::Alternative* ListReading::FindApart(uint32_t level, int32_t restartLevel) const
{
    const auto found = std::ranges::find_if(apart_, [&](const Alternative& alternative) {
        return alternative.level == level && alternative.restartLevel == restartLevel;
    });
    return found != apart_.end() ? &*found : nullptr;
}

bool ListReading::SharesState(uint32_t level, int32_t restartLevel) const
{
    return !failed_[IndexOf(level, restartLevel)] && !FindApart(level, restartLevel);
}

// The reading takes the state after the paragraph, and the alternatives follow.
void ListReading::Take(const Rules& rules, const State& next, const Step& step, uint32_t level)
{
    SetApart(rules, step);
    CountApart(rules, next, step, level);
    state_ = next;
    counted_.emplace_back(level, step.number);
}

// An alternative that answers one of the paragraph's questions otherwise than the reading starts from the state before.
void ListReading::SetApart(const Rules& rules, const Step& step)
{
    for (uint32_t level = 0; level < LevelCount; ++level) {
        const std::optional<int32_t> mark = step.asked[level];
        if (!mark)
            continue;
        const bool restarts = RestartsAfter(rules.restartLevels[level], *mark);
        for (int32_t restartLevel = 0; std::cmp_less(restartLevel, level); ++restartLevel) {
            if (RestartsAfter(restartLevel, *mark) != restarts && SharesState(level, restartLevel))
                apart_.push_back({level, restartLevel, state_});
        }
    }
}

// Each alternative apart counts the paragraph. One that fails it is given up for good, and one that reaches the
// reading's state shares it again.
void ListReading::CountApart(const Rules& rules, const State& next, const Step& step, uint32_t level)
{
    std::erase_if(apart_, [&](Alternative& alternative) {
        const Rules own = rules.With(alternative.level, alternative.restartLevel);
        if (alternative.state.Next(own, level).number != step.number) {
            failed_.set(IndexOf(alternative.level, alternative.restartLevel));
            return true;
        }
        return alternative.state == next;
    });
}

// The alternatives of the other levels have counted with the restart level that this one had, so all are counted
// again from the start. That happens a bounded number of times. After a level's first paragraph its count depends on
// its own restart level alone, so the one that it leaves has failed a paragraph for good, whatever the other levels
// do: a level takes another restart level once at its first paragraph, and after that once for each that it can have.
void ListReading::CountAgain(const Rules& rules)
{
    const std::vector<std::pair<uint32_t, int32_t>> counted = std::exchange(counted_, {});
    state_ = {};
    apart_.clear();
    failed_.reset();
    for (const auto& [level, number] : counted) {
        State next = state_;
        const Step step = next.Next(rules, level);
        if (step.number != number)
            RaiseError(ResultCode::InternalFailure);
        Take(rules, next, step, level);
    }
}

}  // namespace kvdocx
