// What the first pass learns of a story's tables, and the second needs before a table, row or cell has ended.
#pragma once

#include "import/text/story.h"

namespace kvdocx {

// Tables, rows and cells are named by the ordinals of their elements. A row without cells counts for nothing.
class TableOutline {
public:
    explicit TableOutline(Story& story) : story_(story) {}

    void StartStory();
    void StartTable() { open_.emplace_back(); }
    void StartRow(uint32_t ordinal);
    void StartCell(uint32_t ordinal);
    void EndCell();
    void EndTable() { open_.pop_back(); }

    struct Entry {
        uint32_t ordinal = 0;
        bool isLast = true;  // row of its table, or cell of its row
        uint32_t lastParagraph = 0;
    };

    // Null for a row without cells.
    const Entry* Find(uint32_t ordinal) const;

private:
    // Indexes into entries_.
    struct OpenTable {
        std::optional<size_t> row;
        std::optional<size_t> cell;
        uint32_t rowOrdinal = 0;
    };

    size_t AddSibling(std::optional<size_t> previous, uint32_t ordinal);

    Story& story_;
    std::vector<Entry> entries_;  // in document order
    std::vector<OpenTable> open_;
};

}  // namespace kvdocx
