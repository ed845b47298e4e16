// Reads a w:drawing. Only pictures are carried; any other graphic stands as a link named "Unknown Format".
#pragma once

#include "import/drawings/drawing_sink.h"
#include "import/drawings/picture_loader.h"

namespace kvdocx {

// One instance serves every drawing in turn, with no storage for nesting: state_ holds a single
// drawing, and starting another inside it would overwrite it. The sink, the loader and the
// dispatcher must outlive the reader.
class DrawingMlReader {
public:
    DrawingMlReader(SaxDispatcher& sax, const PictureLoader& pictures, DrawingSink& sink)
        : sax_(sax), pictures_(pictures), sink_(sink)
    {
    }

    // Call while w:drawing is the current element; the rest happens in the handlers.
    void StartDrawing() { sax_.EnterElement(Bind<&DrawingMlReader::OnDrawingChild>(this)); }

private:
    struct DrawingState {
        ShapeRecord shape;
        PictureRecord picture;
        std::u16string hyperlink;
        bool hidden = false;
        bool simplePosition = false;
    };

    // The distances from the text that an element may state.
    enum class WrapSides { All, LeftAndRight, TopAndBottom };

    // Compares within one namespace, so that an element of the same name elsewhere is not mistaken
    // for one of the wp elements.
    ElementToken DrawingElement() const { return sax_.Element().TokenIn(NamespaceId::WordprocessingDrawing); }
    bool ReadFlag(AttributeToken token) const;
    void OnDrawingChild();
    void StartAnchor();
    void OnAnchorChild();
    void ReadSimplePosition();
    void ReadWrapDistances(WrapSides sides);
    void StartHorizontalPosition();
    void StartVerticalPosition();
    // The alignment is what holds until a wp:align child states another.
    void StartPosition(ShapeAxis& axis, ShapeBase base, ShapeAlignment alignment = ShapeAlignment::Offset);
    void OnPositionChild();
    void EndAlignment();
    void EndOffset();
    void OnSharedChild();
    void ReadExtent();
    void StartDescription();
    void OnGraphicChild();
    void ReadHyperlink();
    void ReadLocks();
    void ReadBlip();
    void EndInline();
    void EndAnchor();

    SaxDispatcher& sax_;
    const PictureLoader& pictures_;
    DrawingSink& sink_;
    DrawingState state_;
    // Set by StartPosition; null until the first position is read.
    ShapeAxis* axis_ = nullptr;
    // Filled with the text of wp:align or wp:posOffset, and read when that element ends.
    std::u16string text_;
};

}  // namespace kvdocx
