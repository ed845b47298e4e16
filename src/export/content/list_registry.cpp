/*
 * Finds or makes the numbering instance for the list paragraphs and list styles that the host
 * describes. Bullets are shared by look alone. A numbered paragraph first advances its story's
 * counter, then looks for an instance to join, and then makes sure that the instance counts it to
 * the wanted number. The counters remember which instance each level last used, so the paragraphs
 * of a story must come in their order. Definitions are indexed from 0 and instances from 1, which
 * leaves instance 0 to mean none.
 */
#include "export/content/list_registry.h"

#include "foundation/narrow.h"

namespace kvdocx {
namespace {

uint32_t FillSlot(ListDefinition& definition, const ExportListLevel& level)
{
    definition.levels[level.look.level] = level;
    definition.isMultilevel |= level.look.level != 0;
    return definition.firstInstance;
}

}  // namespace

// Leaves the paragraph's number in level.start. Each kind of number counts apart at its level, and
// zero means not yet counted: with a start of 3 the paragraphs get 3, 4, 5 until one restarts.
void StoryListCounters::Track::AdvanceListCounter(ExportListLevel& level)
{
    int32_t& number = levels[level.look.level].numbers[static_cast<size_t>(level.look.kind)];
    level.start = number = level.restarts || number == 0 ? level.start : Saturate<int32_t>(int64_t{number} + 1);
    // A number here ends the counts below it, so the next deeper paragraph begins from its own
    // start.
    for (Level& deeper : std::span(levels).subspan(level.look.level + 1))
        deeper.numbers = {};
}

void StoryListCounters::Track::NoteUse(ListReference reference)
{
    // Going from level 0 straight to level 3 marks levels 1 and 2, and a paragraph that then comes
    // at level 1 starts a new list.
    for (uint32_t level = lastLevel + 1; level < reference.level; ++level)
        levels[level].skipped = true;
    for (Level& level : std::span(levels).subspan(reference.level)) {
        level.skipped = false;
        level.instance = reference.instance;
    }
    lastLevel = reference.level;
}

std::optional<ExportListLevel> ListRegistry::LevelOf(const ListRequest& request)
{
    auto level = ExportListLevel::FromHost(request, strings_);
    if (level && level->IsBullet())
        level->font = symbolFont_;
    return level;
}

// The instance goes into neither the bullet lists nor the counters, so GetListNumbering never
// hands it to a paragraph.
ListReference ListRegistry::AddStyleList(const ListRequest& request, std::u16string_view styleName)
{
    auto level = LevelOf(request);
    if (!level)
        return {};
    level->styleName = styleName;
    return {AddDefinition(*level), level->look.level};
}

ListReference ListRegistry::GetListNumbering(const ListRequest& request, StoryListCounters& counters)
{
    auto level = LevelOf(request);
    if (!level)
        return {};
    if (level->IsBullet())
        return {FindBulletList(*level), level->look.level};

    StoryListCounters::Track& track = counters.TrackOf(*level);
    // The counter advances first, since a new list takes its start from level.start. NoteUse comes
    // last, because the search reads the instance that the level used before.
    track.AdvanceListCounter(*level);
    const uint32_t found = FindNumberedList(*level, counters);
    const ListReference reference{GiveItsNumber(found, *level, counters), level->look.level};
    track.NoteUse(reference);
    return reference;
}

uint32_t ListRegistry::AddInstance(uint32_t definition)
{
    instances_.push_back({definition});
    return CheckedCount<uint32_t>(instances_.size());
}

uint32_t ListRegistry::AddDefinition(const ExportListLevel& level)
{
    // The instance takes the index that the definition is about to get, so it must be added before
    // emplace_back.
    const uint32_t instance = AddInstance(CheckedCount<uint32_t>(definitions_.size()));
    ListDefinition& definition = definitions_.emplace_back();
    for (uint32_t index = 0; index < LevelCount; ++index)
        definition.levels[index] = ExportListLevel::Default(index, level.IsBullet(), strings_);
    definition.firstInstance = instance;
    definition.isHierarchical = definition.isMultilevel = level.isOutline;
    return FillSlot(definition, level);
}

uint32_t ListRegistry::FindBulletList(const ExportListLevel& level)
{
    if (const uint32_t* instance = FindIn(bullets_, level.look))
        return *instance;
    // Moves only forward, as a slot once taken stays taken. Two looks at level 0 make two lists,
    // and the first look at level 1 then fills level 1 of the first of them.
    size_t& free = firstFreeBulletList_[level.look.level];
    while (free < bulletLists_.size() && DefinitionOf(bulletLists_[free]).levels[level.look.level].inUse)
        ++free;
    if (free < bulletLists_.size())
        FillSlot(DefinitionOf(bulletLists_[free]), level);
    else
        bulletLists_.push_back(AddDefinition(level));
    return bullets_[level.look] = bulletLists_[free];
}

uint32_t ListRegistry::FindNumberedList(const ExportListLevel& level, const StoryListCounters& counters)
{
    const StoryListCounters::Level& used = counters.TrackOf(level).levels[level.look.level];
    if (used.instance == 0 || used.skipped || level.restarts)
        return AddNumberedList(level, counters);

    ListDefinition& definition = DefinitionOf(used.instance);
    const ExportListLevel& slot = definition.levels[level.look.level];
    if (!slot.inUse)
        return FillSlot(definition, level);
    const ExportListLevel* replacement = FindIn(instances_[used.instance - 1].overrides, level.look.level);
    const ExportListLevel& current = replacement ? *replacement : slot;
    if (level.Matches(current))
        return used.instance;
    // The first instance never has overrides, so it shows the definition's own look.
    if (level.Matches(slot))
        return definition.firstInstance;
    if (level.look.kind != current.look.kind)
        return AddNumberedList(level, counters);

    // The same list in another look: an override keeps it counting.
    ExportListLevel changed = level;
    // level.start holds the paragraph's number by now: if the third paragraph turns bold it is 3,
    // while the override must keep the list's own start.
    changed.start = current.start;
    return FindOverride(used.instance, changed);
}

// Where the instance found would count the paragraph to another number than the host shows, the level goes on after
// the level above instead of restarting, or a list of its own begins at the number:
//   1, 1.a, 1.a.I, 1.b, 1.b.III  ->  the third level restarts only after the first
uint32_t ListRegistry::GiveItsNumber(uint32_t instance, const ExportListLevel& level, const StoryListCounters& counters)
{
    const int32_t number = std::max(level.start, 1);  // as a reader takes the start
    ListDefinition& definition = DefinitionOf(instance);
    if (definition.reading.Count(definition.levels, level.look.level, number) ||
        GoOnAfterTheLevelAbove(definition, level, number))
        return instance;
    const uint32_t own = AddNumberedList(level, counters);
    ListDefinition& added = DefinitionOf(own);
    // The new list's reading takes in its first paragraph, so that later ones are counted from
    // there.
    added.reading.Count(added.levels, level.look.level, number);
    return own;
}

// Only where every paragraph counted before keeps its number.
bool ListRegistry::GoOnAfterTheLevelAbove(ListDefinition& definition, const ExportListLevel& level, int32_t number)
{
    // A mark of 2 proposes restart level 1, after the first level. A mark of 1 proposes 0, which
    // in WordprocessingML means no restart at all.
    const int32_t mark = definition.reading.RestartMark(level.look.level);
    // With the restart level that it has, the count has just failed, and counting again would only cost time.
    if (mark < 1 || mark > static_cast<int32_t>(LevelCount) ||
        definition.levels[level.look.level].RestartLevel() == mark - 1)
        return false;
    if (!definition.reading.CountRestartingAfter(definition.levels, level.look.level, mark - 1, number))
        return false;
    definition.levels[level.look.level].restartLevel = mark - 1;
    return true;
}

// A deeper list goes on under the numbers that the levels above have reached. Where it shows them and outline
// numbering has not reached a level above, the number shown is that of ordinary numbering.
uint32_t ListRegistry::AddNumberedList(const ExportListLevel& level, const StoryListCounters& counters)
{
    const uint32_t instance = AddDefinition(level);
    const StoryListCounters::Track& track = counters.TrackOf(level);
    const uint32_t previous = track.levels[level.look.level].instance;
    for (uint32_t index = 0; index < level.look.level; ++index) {
        ExportListLevel& above = DefinitionOf(instance).levels[index];
        // Copied before the counter is read, because the kind of the copied level chooses the
        // counter. Under a level that has reached 3, the copy starts at 3.
        if (previous != 0)
            above = DefinitionOf(previous).levels[index];
        const size_t kind = static_cast<size_t>(above.look.kind);
        int32_t reached = track.levels[index].numbers[kind];
        if (level.isOutline && reached == 0)
            reached = counters.ordinary.levels[index].numbers[kind];
        above.start = above.inUse || level.isOutline ? std::max(reached, 1) : 1;
    }
    return instance;
}

uint32_t ListRegistry::FindOverride(uint32_t instance, const ExportListLevel& level)
{
    ListDefinition& definition = DefinitionOf(instance);
    if (const uint32_t* found = FindIn(definition.overrides, level.look))
        return *found;
    // The level's next place in overridingInstances, never beyond its size. The first override of
    // level 0 makes an instance, the first of level 1 shares it, and the second of level 0 makes
    // another.
    const uint32_t free = definition.overrideCounts[level.look.level]++;
    if (free == definition.overridingInstances.size())
        definition.overridingInstances.push_back(AddInstance(instances_[instance - 1].definition));
    const uint32_t taker = definition.overridingInstances[free];
    instances_[taker - 1].overrides.emplace(level.look.level, level);
    return definition.overrides[level.look] = taker;
}

}  // namespace kvdocx
