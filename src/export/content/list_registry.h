// The host says of each paragraph how it is numbered; WordprocessingML wants shared definitions and instances of them.
// The registry finds a level that fits, fills a free one, or starts a new list.
#pragma once

#include "export/content/list_level.h"
#include "export/content/list_reading.h"
#include "export/content/paragraph_properties.h"

#include <deque>
#include <map>

namespace kvdocx {

struct ListDefinition {
    DefinitionLevels levels;
    bool isMultilevel = false;
    bool isHierarchical = false;
    ListReading reading;  // of its numbered paragraphs

    uint32_t firstInstance = 0;
    std::vector<uint32_t> overridingInstances;
    std::map<LevelLook, uint32_t> overrides;            // the instance that has each
    std::array<uint32_t, LevelCount> overrideCounts{};  // the instances take them in order
};

struct ListInstance {
    uint32_t definition = 0;  // 0-based
    std::map<uint32_t, ExportListLevel> overrides;
};

// How far the lists of one story have counted. Outline numbering counts apart.
struct StoryListCounters {
    struct Level {
        std::array<int32_t, ParagraphListFormat::KindCount> numbers{};
        uint32_t instance = 0;
        bool skipped = false;
    };

    struct Track {
        std::array<Level, LevelCount> levels;
        uint32_t lastLevel = 0;

        void AdvanceListCounter(ExportListLevel& level);
        void NoteUse(ListReference reference);
    };

    Track ordinary;
    Track outline;

    Track& TrackOf(const ExportListLevel& level) { return level.isOutline ? outline : ordinary; }
    const Track& TrackOf(const ExportListLevel& level) const { return level.isOutline ? outline : ordinary; }
};

class ListRegistry {
public:
    explicit ListRegistry(uint32_t symbolFont) : symbolFont_(symbolFont) {}

    ListReference GetListNumbering(const ListRequest& request, StoryListCounters& counters);
    // A style always gets a definition of its own.
    ListReference AddStyleList(const ListRequest& request, std::u16string_view styleName);

    const std::deque<ListDefinition>& Definitions() const { return definitions_; }
    const std::vector<ListInstance>& Instances() const { return instances_; }  // numbered from 1
    const StringPool& Strings() const { return strings_; }

private:
    std::optional<ExportListLevel> LevelOf(const ListRequest& request);
    ListDefinition& DefinitionOf(uint32_t instance) { return definitions_[instances_[instance - 1].definition]; }
    uint32_t AddInstance(uint32_t definition);
    uint32_t AddDefinition(const ExportListLevel& level);
    uint32_t FindBulletList(const ExportListLevel& level);
    uint32_t FindNumberedList(const ExportListLevel& level, const StoryListCounters& counters);
    uint32_t AddNumberedList(const ExportListLevel& level, const StoryListCounters& counters);
    uint32_t GiveItsNumber(uint32_t instance, const ExportListLevel& level, const StoryListCounters& counters);
    bool GoOnAfterTheLevelAbove(ListDefinition& definition, const ExportListLevel& level, int32_t number);
    uint32_t FindOverride(uint32_t instance, const ExportListLevel& level);

    uint32_t symbolFont_;
    StringPool strings_;
    std::deque<ListDefinition> definitions_;
    std::vector<ListInstance> instances_;
    std::vector<uint32_t> bulletLists_;  // the instances that paragraphs may share
    std::map<LevelLook, uint32_t> bullets_;
    std::array<size_t, LevelCount> firstFreeBulletList_{};
};

}  // namespace kvdocx
