/*
 * Adds an entry for each row and cell as it starts and corrects it when a later sibling or the end
 * of the cell shows more.
 */
#include "import/tables/table_outline.h"

namespace kvdocx {

void TableOutline::StartStory()
{
    entries_.clear();
    open_.clear();
}

void TableOutline::StartRow(uint32_t ordinal)
{
    open_.back().rowOrdinal = ordinal;
    open_.back().cell.reset();
}

void TableOutline::StartCell(uint32_t ordinal)
{
    OpenTable& table = open_.back();
    // The row's entry waits for its first cell but still goes in ahead of it, which keeps the
    // ordinals ascending for the binary search in Find.
    if (!table.cell)
        table.row = AddSibling(table.row, table.rowOrdinal);
    table.cell = AddSibling(table.cell, ordinal);
    // A cell without a paragraph will get one, so no earlier paragraph may end the story.
    story_.lastParagraphOrdinal = ordinal;
}

void TableOutline::EndCell()
{
    // Paragraphs of nested tables count too.
    entries_[open_.back().cell.value()].lastParagraph = story_.lastParagraphOrdinal;
}

size_t TableOutline::AddSibling(std::optional<size_t> previous, uint32_t ordinal)
{
    if (previous)
        entries_[*previous].isLast = false;
    entries_.push_back({ordinal});
    return entries_.size() - 1;
}

const TableOutline::Entry* TableOutline::Find(uint32_t ordinal) const
{
    const auto found = std::ranges::lower_bound(entries_, ordinal, {}, &Entry::ordinal);
    return found != entries_.end() && found->ordinal == ordinal ? &*found : nullptr;
}

}  // namespace kvdocx
