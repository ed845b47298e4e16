// Turns the text model of a finished story into host text blocks.
#pragma once

#include "hostdata/string_pool.h"
#include "import/drawings/object_records.h"
#include "import/styles/style_sheet.h"
#include "import/text/story.h"
#include "import/text/text_block.h"

namespace kvdocx {

class BlockEmitter {
public:
    BlockEmitter(const StyleSheet& styles, const StringPool& listStrings, ObjectRecords& objects)
        : styles_(styles), listStrings_(listStrings), objects_(objects)
    {
    }

    // A header or footer is always one block.
    std::vector<TextBlock> EmitBlocks(Story story);

private:
    class BlockBuilder;

    const StyleSheet& styles_;
    const StringPool& listStrings_;
    ObjectRecords& objects_;
};

}  // namespace kvdocx
