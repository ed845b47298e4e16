// Reads the children of a w:rPr into a token stream.
#pragma once

#include "import/fonts/font_list.h"
#include "import/properties/property_origin.h"
#include "import/properties/run_properties.h"

namespace kvdocx {

class RunPropertyReader {
public:
    RunPropertyReader(SaxDispatcher& sax, FontList& fonts) : sax_(sax), fonts_(fonts) {}

    // Accepts the current element; its children replace the stream.
    void Enter(RunTokenStream& tokens, PropertyOrigin origin, Handler end = {});
    // For a caller that accepts the element itself, and passes on its children.
    void Start(RunTokenStream& tokens, PropertyOrigin origin);
    void OnChild();

private:
    uint32_t ReadChild();
    uint32_t ReadFlag(RunFlag flag, uint32_t mark = 0);
    uint32_t ReadSize(std::optional<int32_t>& size, uint32_t mark);
    uint32_t ReadColour();
    uint32_t ReadHighlight();
    uint32_t ReadPosition();
    uint32_t ReadVerticalAlign();
    uint32_t ReadUnderline();
    uint32_t ReadFonts();
    void SetFace(Script script, std::u16string_view face);

    SaxDispatcher& sax_;
    FontList& fonts_;
    RunTokenStream* tokens_ = nullptr;
    PropertyOrigin origin_ = PropertyOrigin::Direct;
};

}  // namespace kvdocx
