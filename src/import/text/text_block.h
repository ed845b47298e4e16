// One emitted piece of a story. It stays structured until the output is written, so that floating objects can be added.
#pragma once

#include "hostdata/host_text_block.h"
#include "import/drawings/anchor_record.h"

#include <vector>

namespace kvdocx {

struct TextBlock {
    HostTextBlock content;
    std::vector<AnchorRecord> anchors;  // their positions count within the block
};

}  // namespace kvdocx
