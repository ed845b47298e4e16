// The story being read: the body, a header or footer, or the content of a text box.
#pragma once

#include "import/text/text_model.h"

namespace kvdocx {

enum class StoryMode { Main, HeaderFooter, MainTextFrame, HeaderFooterTextFrame };

struct Story {
    StoryMode mode = StoryMode::Main;
    TextModel model;

    // Markers do not nest: the next runs belong to this one, if any.
    Marker currentMarker;
    uint16_t markerCount = 0;

    int32_t availableTextWidth = 0;
    int32_t frameTextWidth = 0;  // between the insets of the text box being read
    // The start tag of the latest paragraph of the first pass; in the second pass, of the story's last paragraph.
    uint32_t lastParagraphOrdinal = 0;

    bool inTable = false;
    bool fieldHidesText = false;  // an open field is in its instruction, or drops its result
    bool hasListFormats = false;
    bool closed = false;  // the final mark is written

    bool IsTextFrame() const { return mode == StoryMode::MainTextFrame || mode == StoryMode::HeaderFooterTextFrame; }

    // Hands out the story's next marker id and records its entry.
    Marker AddMarker(HostMarkerKind kind, int32_t value, std::u16string_view payload);
};

}  // namespace kvdocx
