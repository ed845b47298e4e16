// How a reader of the numbering part counts the paragraphs of one list definition, so that the export can check that
// each paragraph gets the number that the host shows.
#pragma once

#include "export/content/list_level.h"

namespace kvdocx {

using DefinitionLevels = std::array<ExportListLevel, LevelCount>;

// The rules of WordprocessingML: all instances of a definition count together, a level restarts after a use of a
// level above it (unless its restart level says otherwise), and a level above that a paragraph skips counts as used:
//   level 2, level 1, level 2  ->  1.1, 2, 2.1
class ListReading {
public:
    // Counts the paragraph when the reader gives it this number.
    bool Count(const DefinitionLevels& levels, uint32_t level, int32_t number);
    // The same, where the levels had always been these.
    bool Recount(const DefinitionLevels& levels, uint32_t level, int32_t number);
    // The highest 1-based level used since this one was; 0 for none.
    int32_t RestartMark(uint32_t level) const { return state_.levels[level].restartMark; }

private:
    struct Level {
        std::optional<int32_t> value;  // the level's start, until it has been set
        bool counting = false;
        bool impliedUse = false;
        int32_t restartMark = 0;
    };

    struct State {
        std::array<Level, LevelCount> levels;
        uint32_t levelsInUse = 0;
        uint32_t deepestCounted = 0;

        int32_t Next(const DefinitionLevels& definition, uint32_t level);
    };

    State state_;
    std::vector<std::pair<uint32_t, int32_t>> counted_;  // each paragraph's level and number
};

}  // namespace kvdocx
