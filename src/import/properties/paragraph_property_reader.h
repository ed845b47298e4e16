// Reads the children of a w:pPr into a token stream.
#pragma once

#include "import/properties/paragraph_properties.h"
#include "import/properties/property_origin.h"

namespace kvdocx {

class ParagraphPropertyReader {
public:
    explicit ParagraphPropertyReader(SaxDispatcher& sax) : sax_(sax) {}

    // Accepts the current element; its children replace the stream.
    void Enter(ParagraphTokenStream& tokens, PropertyOrigin origin, Handler end = {});
    // For a caller that accepts the element itself, and passes on its children.
    void Start(ParagraphTokenStream& tokens, PropertyOrigin origin);
    void OnChild();

private:
    void ReadJustification();
    void ReadIndents();
    void ReadSpacing();
    void EnterBorders();
    void OnBorderChild();
    void OnNumberingPropertiesChild();
    void OnTabsChild();

    SaxDispatcher& sax_;
    ParagraphTokenStream* tokens_ = nullptr;
    PropertyOrigin origin_ = PropertyOrigin::Direct;
};

}  // namespace kvdocx
