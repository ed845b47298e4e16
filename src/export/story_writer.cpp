/*
 * Walks the blocks of a story and, within each, takes paragraphs and tables in text order.
 * WriteContent compares the paragraph writer's position with the start of the next table, then
 * either writes a paragraph up to that table or enters its cells, which call WriteContent again.
 * All levels of a block share one ParagraphWriter, so the position moves on through nested cells.
 */
#include "export/story_writer.h"

#include "export/content/table_index.h"
#include "export/content/table_writer.h"
#include "export/paragraph_writer.h"

namespace kvdocx {
namespace {

// Divides a block's text among paragraphs, table cells and sections.
class BlockWriter {
public:
    BlockWriter(const ExportStory& story, size_t index, StoryTarget& target, const DocumentTables& tables,
                StoryListCounters& listCounters)
        : text_(*story[index].text), index_(index), target_(target),
          paragraphs_(story[index], target, tables, listCounters), tables_(text_.tables, text_),
          nestedTables_(text_.nestedTables, text_), last_(LastPosition(story[index], index + 1 == story.size())),
          next_(index + 1 < story.size() ? &story[index + 1] : nullptr)
    {
    }

    void Write()
    {
        // With a last_ of 0 no paragraph is written; LastPosition returns that only for a block
        // without positioned objects, so none is left without a place.
        WriteContent({target_.node, target_.textWidth, next_}, last_, 0);
        if (last_ != 0)
            paragraphs_.WriteRemainingObjects();
    }

private:
    // Where another block follows, a last paragraph that holds only the terminator is not written.
    static uint32_t LastPosition(const ExportBlock& block, bool endsStory)
    {
        const HostTextBlock& text = *block.text;
        const auto terminator = static_cast<uint32_t>(text.text.size() + 1);
        const bool onlyTerminator = text.paragraphs.size() == 1
                                        ? text.text.empty() && block.positionedObjects.empty()
                                        : text.paragraphs[text.paragraphs.size() - 2].last + 1U == terminator;
        // With three characters the terminator is 4. If the last paragraph but one ends at 3, the
        // block stops at 3 when another follows, and at 4 when it ends the story.
        return !endsStory && onlyTerminator ? terminator - 1 : terminator;
    }

    // Returns whether a paragraph came last.
    bool WriteContent(ParagraphWriter::Place place, uint32_t last, size_t depth)
    {
        // Tables within cells come from nestedTables if the block has any, and otherwise from the
        // same list as the outer ones.
        TableIndex& index = depth != 0 && !text_.nestedTables.empty() ? nestedTables_ : tables_;
        bool endsInParagraph = false;
        while (paragraphs_.Position() <= last) {
            if (depth == 0 && target_.sections)
                target_.owner.SaveChildren(target_.node);
            const HostTable* table = index.Next(paragraphs_.Position(), depth == 0 ? UINT16_MAX : last);
            endsInParagraph = !table || table->cells.front().first != paragraphs_.Position();
            if (endsInParagraph) {
                // Sections can differ in page width, so the width is read again for each body
                // paragraph.
                if (depth == 0 && target_.sections)
                    place.textWidth = TextWidthOf(target_.sections->Current());
                const auto properties =
                    paragraphs_.WriteParagraph(place, table ? table->cells.front().first - 1U : last);
                // In a cell the w:pPr is withheld, so that a section's end goes to a paragraph in
                // the story's node.
                EndSections(depth == 0 ? properties : std::nullopt);
            } else {
                // Taken before its cells are written, because the first cell starts at the same
                // position and may search the same index.
                index.Take();
                WriteTable(place.container, *table, depth + 1);
            }
        }
        return endsInParagraph;
    }

    void WriteTable(XmlNode container, const HostTable& record, size_t depth)
    {
        // Bounds the recursion; an outermost table has depth 1.
        if (depth > MaxTableDepth)
            RaiseError(ResultCode::InternalFailure);
        ExportTable table(container, record, text_, depth > 1);
        for (size_t index = 0; index < record.cells.size(); ++index) {
            const XmlNode cell = table.AddCell(index);
            // A w:tc must end in a paragraph, so a cell that is empty or ends in a nested table
            // gets an empty one.
            if (!WriteContent({cell, table.TextWidthOf(index)}, record.cells[index].last, depth))
                cell.AddChild(ElementToken::p);
        }
    }

    // A paragraph that only carries a section's end is dropped when it is read, so only one with text can carry it.
    void EndSections(std::optional<XmlNode> properties)
    {
        // Past the end of this block, the next text is at position 1 of the following one, so that
        // place is compared instead.
        const bool endsBlock = paragraphs_.Position() > last_;
        // Several sections can end here. The first uses the w:pPr if there is one, and each
        // further one needs its own empty paragraph, since a w:pPr holds a single w:sectPr.
        while (target_.sections &&
               target_.sections->EndsBefore(index_ + (endsBlock ? 1 : 0), endsBlock ? 1 : paragraphs_.Position())) {
            target_.sections->WriteSectionProperties(properties ? *properties
                                                                : paragraphs_.AddEmptyParagraph(target_.node));
            properties.reset();
        }
    }

    const HostTextBlock& text_;
    size_t index_;
    StoryTarget& target_;
    ParagraphWriter paragraphs_;
    TableIndex tables_;
    TableIndex nestedTables_;
    uint32_t last_;
    const ExportBlock* next_;
};

}  // namespace

void WriteStory(const ExportStory& story, StoryTarget target, const DocumentTables& tables)
{
    // Shared by all blocks of this story, while the story of a text frame starts with its own
    // counters.
    StoryListCounters listCounters;
    for (size_t index = 0; index < story.size(); ++index)
        BlockWriter(story, index, target, tables, listCounters).Write();
    // The last section's w:sectPr stands directly in the node, after all blocks, and not in a
    // paragraph.
    if (target.sections)
        target.sections->WriteSectionProperties(target.node);
}

}  // namespace kvdocx
