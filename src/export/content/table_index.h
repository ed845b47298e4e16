// The table records of a text block in text order. Each is handed out once at most.
#pragma once

#include "hostdata/host_text_block.h"

namespace kvdocx {

class TableIndex {
public:
    // Fails for a record without cells, with cells that do not follow one another, or with a format that is missing.
    TableIndex(const std::vector<HostTable>& records, const HostTextBlock& block);

    // The first table that lies within these positions, or null. The positions must not go back.
    const HostTable* Next(uint32_t first, uint32_t last);
    // The table that Next has found is being written.
    void Take() { ++next_; }

private:
    std::vector<const HostTable*> tables_;  // of two that start together, the outer one first
    size_t next_ = 0;
};

}  // namespace kvdocx
