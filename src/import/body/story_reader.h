// Reads a whole story: a first pass for what only the end reveals, a second for the content, and then its blocks.
#pragma once

#include "foundation/sax_dispatcher.h"
#include "import/text/text_block.h"

#include <vector>

namespace kvdocx {

class StoryReader {
public:
    // The story's mode, its frame width and the current section are set by the caller.
    std::vector<TextBlock> ReadTextBox(const XmlRecording& content);
};

}  // namespace kvdocx
