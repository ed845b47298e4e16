// Paragraph and run properties, which styles, list levels and table cells hold as a pair.
#pragma once

#include "import/properties/paragraph_properties.h"
#include "import/properties/run_properties.h"

namespace kvdocx {

struct TextTokens {
    ParagraphTokenStream paragraph;
    RunTokenStream run;
};

struct TextProperties {
    ParagraphProperties paragraph;
    RunProperties run;

    void Assign(const TextProperties& other) { *this = other; }
    // The pairs come from styles, so their on/off properties invert.
    void ApplyTokens(const TextTokens& tokens)
    {
        paragraph.ApplyTokens(tokens.paragraph);
        run.ApplyTokens(tokens.run, ToggleMode::Toggle);
    }
};

}  // namespace kvdocx
