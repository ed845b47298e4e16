// The story being read: the body, a header or footer, or the content of a text box.
#pragma once

#include "import/text/text_model.h"

namespace kvdocx {

enum class StoryMode { Main, HeaderFooter, TextFrame };

struct Story {
    StoryMode mode = StoryMode::Main;
    TextModel model;

    // Markers do not nest: the next runs belong to this one, if any.
    uint32_t currentMarker = 0;

    int32_t availableTextWidth = 0;
    // The start tag of the latest paragraph of the first pass; in the second pass, of the story's last paragraph.
    uint32_t lastParagraphOrdinal = 0;
    // Of the first pass, so that the second can make room for them at once rather than by doubling.
    uint32_t paragraphCount = 0;

    bool inTable = false;
    bool fieldHidesText = false;  // an open field is in its instruction, or drops its result
    bool hasListFormats = false;
    bool closed = false;  // the final mark is written
};

}  // namespace kvdocx
