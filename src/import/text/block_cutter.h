// Decides where a story is cut into blocks: at the ends of table rows and paragraphs, and outside links if it can.
#pragma once

#include "import/text/text_model.h"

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

std::vector<BlockSpan> CutStory(const TextModel& model);
// What one block can hold of a story that may not have more: whole paragraphs and rows. It may be nothing.
BlockSpan Truncate(const TextModel& model);

}  // namespace kvdocx
