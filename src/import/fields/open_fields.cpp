/*
 * Keeps the stack of open fields and, after each change, recomputes from its top entry whether the
 * story's text is hidden.
 */
#include "import/fields/open_fields.h"

namespace kvdocx {

OpenFieldEntry& OpenFields::PushField(OpenFieldEntry entry)
{
    const OpenFieldEntry* outer = Top();
    entry.resultStart = story_.model.Length();
    // Must be read before Update below, while it still describes the surroundings of the new
    // field.
    entry.ignored = story_.fieldHidesText;
    // A stray outer field does not count, as it has no end that could enclose this one.
    entry.insideStored = outer && (outer->insideStored || (outer->mayBeStored && !outer->isStray));
    entry.mayBeStored = storesFields_ && !entry.insideStored && story_.currentMarker == 0;
    entries_.push_back(std::move(entry));
    Update();
    return entries_.back();
}

void OpenFields::Update()
{
    story_.fieldHidesText = !entries_.empty() && (entries_.back().ignored || entries_.back().HidesText());
}

void OpenFields::Pop()
{
    entries_.pop_back();
    Update();
}

void OpenFields::Clear()
{
    entries_.clear();
    Update();
}

}  // namespace kvdocx
