// Adds inline objects to a block that has been emitted.
#pragma once

#include "hostdata/host_text_block.h"

namespace kvdocx {

struct InsertedObject {
    uint32_t position;  // of the character that it goes before, as the block was
    InlineObjectRecord record;
};

// Each gets its object character, and all that follows moves. They must be in text order.
void InsertObjectCharacters(HostTextBlock& block, std::span<const InsertedObject> objects);

}  // namespace kvdocx
