// Decides where a story is cut into blocks: at the ends of table rows and paragraphs, and outside links if it can.
#pragma once

#include "import/text/story.h"

namespace kvdocx {

// The characters of one block. The story's terminator is among them only in its last block, and not always there.
struct BlockSpan : TextSpan {
    enum class Ending {
        AtParagraphEnd,
        AtLineBreak,  // which becomes a paragraph mark
        InsideText,   // a paragraph mark is added
    };

    Ending ending = Ending::AtParagraphEnd;
};

// Each table row, or paragraph of a header or footer, that alone holds more runs than a block can count loses as few
// of its bookmarks as it takes for itself to fit, and their neighbours merge, so its text stays whole. A header or
// footer with such a piece instead loses as few as it takes for all of it to fit its one block, where that can be.
void DropBookmarksToFit(TextModel& model, StoryMode mode);

std::vector<BlockSpan> CutStory(const TextModel& model);
// What one block can hold of a story that may not have more: whole paragraphs and rows. It may be nothing.
BlockSpan Truncate(const TextModel& model);

}  // namespace kvdocx
