/*
 * Adds inline objects to a finished block and shifts whatever refers to its character positions.
 * The text and the object records are rebuilt first; then paragraphs, runs, cells, section marks
 * and anchors pass through one PositionMap, which counts the objects inserted before a position.
 * The map expects old positions, so no value may go through it twice.
 */
#include "import/text/object_insertion.h"

#include "foundation/narrow.h"

#include <algorithm>
#include <utility>

namespace kvdocx {
namespace {

// A character that is put at the start of a run, paragraph, cell or section belongs to it.
class PositionMap {
public:
    explicit PositionMap(std::span<const InsertedObject> objects) : objects_(objects) {}

    uint16_t First(uint32_t position) const
    {
        const auto inserted =
            std::ranges::lower_bound(objects_, position, {}, &InsertedObject::position) - objects_.begin();
        return CheckedCount<uint16_t>(position + inserted);
    }

    void Move(auto& range) const
    {
        // An object at the very position of the last character pushes it along, so it counts here
        // though not in First. A range 5 to 9 with objects at 5 and 9 becomes 5 to 11.
        const auto inserted =
            std::ranges::upper_bound(objects_, uint32_t{range.last}, {}, &InsertedObject::position) - objects_.begin();
        range.first = First(range.first);
        range.last = CheckedCount<uint16_t>(range.last + inserted);
    }

private:
    std::span<const InsertedObject> objects_;
};

void InsertCharactersAndRecords(HostTextBlock& block, std::span<const InsertedObject> objects)
{
    const std::u16string text = std::exchange(block.text, {});
    const std::vector<InlineObjectRecord> records = std::exchange(block.inlineObjects, {});
    auto record = records.begin();
    auto object = objects.begin();
    for (size_t index = 0; index <= text.size(); ++index) {
        for (; object != objects.end() && object->position == index + 1; ++object) {
            block.text += ControlCode::Object;
            block.inlineObjects.push_back(object->record);
        }
        if (index == text.size())
            break;
        block.text += text[index];
        // Old and new records merge in text order, so the block must come with one record for each
        // object character in its text.
        if (text[index] == ControlCode::Object)
            block.inlineObjects.push_back(*record++);
    }
}

// What is put after the last run must not become part of its link or field.
void CoverEnd(HostTextBlock& block)
{
    // Needs the enlarged text and the moved runs. With 12 characters and a last run at 8 of length
    // 3, 12 + 1 - 8 - 3 leaves 2 uncovered.
    HostCharRun last = block.runs.back();
    const auto uncovered = static_cast<uint16_t>(block.text.size() + 1 - last.first - last.length);
    if (uncovered == 0 || last.markerId == 0) {
        block.runs.back().length += uncovered;
        return;
    }
    last.first += last.length;
    last.length = uncovered;
    last.markerId = 0;
    last.markerKind = HostMarkerKind::None;
    block.runs.push_back(last);
    if (!block.runStyles.empty())
        block.runStyles.push_back(block.runStyles.back());
}

}  // namespace

void InsertObjectCharacters(HostTextBlock& block, std::span<const InsertedObject> objects)
{
    if (objects.empty())
        return;
    const PositionMap map(objects);
    InsertCharactersAndRecords(block, objects);
    for (HostParagraph& paragraph : block.paragraphs)
        map.Move(paragraph);
    for (HostCharRun& run : block.runs) {
        // Worked out before first is overwritten. An object right after a run goes to the next
        // one: a run at 1 of length 4 keeps that length when an object is put at 5.
        const uint16_t end = map.First(run.first + run.length);
        run.first = map.First(run.first);
        run.length = end - run.first;
    }
    CoverEnd(block);
    for (HostTable& row : block.tables) {
        for (HostTableCell& cell : row.cells)
            map.Move(cell);
    }
    for (HostSectionMark& mark : block.sectionMarks)
        map.Move(mark);
    for (PositionedObjectRecord& record : block.positionedObjects)
        record.header.anchor = map.First(record.header.anchor);
}

}  // namespace kvdocx
