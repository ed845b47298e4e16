// How a reader of the numbering part counts the paragraphs of one list definition, so that the export can check that
// each paragraph gets the number that the host shows.
#pragma once

#include "export/content/list_level.h"

#include <bitset>

namespace kvdocx {

using DefinitionLevels = std::array<ExportListLevel, LevelCount>;

// The rules of WordprocessingML: all instances of a definition count together, a level restarts after a use of a
// level above it (unless its restart level says otherwise), and a level above that a paragraph skips counts as used:
//   level 2, level 1, level 2  ->  1.1, 2, 2.1
//
// A level that fails to give a paragraph its number may go on after the level above instead, where every paragraph
// counted before keeps its number. Counting them all again for each such paragraph would take the square of the list,
// so the reading follows each of these alternatives as it counts. An alternative shares the reading's state until a
// paragraph makes the reader ask whether its level restarts and it answers otherwise; from there it counts on a state
// of its own, which it gives up where it reaches the reading's state again, or for good where it fails a paragraph:
//   1, 1.1, 2, 2.1  ->  at 2.1 the second level restarts; going on it would give 2.2, and that alternative fails
class ListReading {
public:
    // Counts the paragraph when the reader gives it this number.
    bool Count(const DefinitionLevels& levels, uint32_t level, int32_t number);
    // The same, where the level had always restarted after a use of this 1-based level or a higher one, which is above
    // the level directly above it; 0 for never.
    bool CountRestartingAfter(const DefinitionLevels& levels, uint32_t level, int32_t restartLevel, int32_t number);
    // The highest 1-based level used since this one was; 0 for none.
    int32_t RestartMark(uint32_t level) const { return state_.levels[level].restartMark; }

private:
    // What the reader takes from the levels. Apart from the restart level that a paragraph counted with another one
    // brings, the registry only fills levels that no paragraph has used but by skipping them, which asks only their
    // restart level, the default one before and after: what was counted with the levels of its time is what would be
    // counted with those of now.
    struct Rules {
        std::array<int32_t, LevelCount> starts{};
        std::array<int32_t, LevelCount> restartLevels{};

        static Rules Of(const DefinitionLevels& levels);
        Rules With(uint32_t level, int32_t restartLevel) const;
    };

    // A paragraph's number, and for each level that the reader asked whether it restarts, the mark that it asked with.
    struct Step {
        int32_t number = 0;
        std::array<std::optional<int32_t>, LevelCount> asked;

        bool AskRestarts(const Rules& rules, uint32_t level, int32_t mark);
    };

    struct Level {
        std::optional<int32_t> value;  // the level's start, until it has been set
        bool counting = false;
        bool impliedUse = false;
        int32_t restartMark = 0;

        bool operator==(const Level&) const = default;
    };

    struct State {
        std::array<Level, LevelCount> levels;
        uint32_t levelsInUse = 0;
        uint32_t deepestCounted = 0;

        Step Next(const Rules& rules, uint32_t level);
        bool operator==(const State&) const = default;
    };

    // A restart level that a level could have instead, and the state that it counts on while that is not the reading's.
    struct Alternative {
        uint32_t level = 0;
        int32_t restartLevel = 0;
        State state;
    };

    static size_t IndexOf(uint32_t level, int32_t restartLevel)
    {
        return size_t{level} * LevelCount + static_cast<size_t>(restartLevel);
    }
    const Alternative* FindApart(uint32_t level, int32_t restartLevel) const;
    bool SharesState(uint32_t level, int32_t restartLevel) const;
    void Take(const Rules& rules, const State& next, const Step& step, uint32_t level);
    void SetApart(const Rules& rules, const Step& step);
    void CountApart(const Rules& rules, const State& next, const Step& step, uint32_t level);
    void CountAgain(const Rules& rules);

    State state_;
    std::vector<std::pair<uint32_t, int32_t>> counted_;  // each paragraph's level and number
    std::vector<Alternative> apart_;                     // those whose state is not the reading's
    std::bitset<LevelCount * LevelCount> failed_;        // by level and restart level
};

}  // namespace kvdocx
