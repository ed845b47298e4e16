// The formatting in force where the import is reading.
#pragma once

#include "import/properties/paragraph_properties.h"
#include "import/properties/run_properties.h"
#include "import/text/text_model.h"

#include <optional>

namespace kvdocx {

struct WorkingProperties {
    ParagraphProperties paragraph;
    RunProperties run;
    RunProperties paragraphLevelRun;       // what every run of the paragraph starts from
    std::optional<RunProperties> markRun;  // given in w:pPr/w:rPr
    ParagraphFormatRecord pendingFormat;   // what the next paragraph mark will carry

    bool paragraphStyleApplied = false;
    bool hasSectionProperties = false;
    bool numberingApplied = false;
    bool takesFrameAlignment = false;  // a page number in a frame decides the paragraph's alignment

    // What a paragraph's mark, written or dropped, puts an end to.
    void ResetParagraphState()
    {
        pendingFormat.list = {};
        numberingApplied = false;
        takesFrameAlignment = false;
    }
};

}  // namespace kvdocx
