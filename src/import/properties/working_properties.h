// The formatting in force where the import is reading.
#pragma once

#include "import/properties/text_properties.h"
#include "import/text/story.h"

#include <optional>

namespace kvdocx {

struct WorkingProperties : TextProperties {
    RunProperties paragraphLevelRun;       // what every run of the paragraph starts from
    std::optional<RunProperties> markRun;  // given in w:pPr/w:rPr
    ParagraphFormatRecord pendingFormat;   // what the next paragraph mark will carry

    bool paragraphStyleApplied = false;
    bool hasSectionProperties = false;
    bool numberingApplied = false;

    // What a paragraph's mark, written or dropped, puts an end to.
    void ResetParagraphState()
    {
        pendingFormat.list = {};
        numberingApplied = false;
    }
};

}  // namespace kvdocx
