// Reads the VML in w:pict and w:object: pictures, text boxes, groups of them, and embedded objects.
#pragma once

#include "import/drawings/drawing_sink.h"
#include "import/drawings/picture_loader.h"
#include "import/drawings/vml_attributes.h"

namespace kvdocx {

// One instance keeps its state across SAX callbacks, so the handlers below depend on what earlier
// ones left in container_, open_ and outermost_.
class VmlReader {
public:
    // The reader keeps references to the dispatcher, loader and sink, which must outlive it, but
    // copies the one option it needs, so a later change to the options has no effect here.
    VmlReader(SaxDispatcher& sax, const PictureLoader& pictures, DrawingSink& sink, const ImportOptions& options,
              platform::ScreenDpi dpi)
        : sax_(sax), pictures_(pictures), sink_(sink), ignoreOleObjects_(options.ignoreOleObjects), dpi_(dpi)
    {
    }

    void HandlePictElement() { EnterVmlContainer({}); }
    // Differs from w:pict just in this flag; the shapes and storages start empty in both.
    void HandleObjectElement() { EnterVmlContainer({.isObject = true}); }

private:
    struct Container {
        bool isObject = false;
        std::vector<ShapeRecord> shapes;
        // The parts are pointed to and not owned, so they must outlive the container.
        TextMap<const Part*> oleStorages;  // by the id of the shape that shows them
    };

    ElementToken VmlElement() const { return sax_.Element().TokenIn(NamespaceId::Vml); }
    // Needs at least one entry in open_, since back() of an empty vector is undefined. The second
    // argument tells a nested shape from an outermost one: false with one entry, true with two.
    VmlAttributes AttributesOfCurrent() { return {open_.back(), open_.size() > 1, dpi_}; }

    void EnterVmlContainer(Container container);
    void OnContainerChild();
    void ReadOleObject();
    void EndContainer();
    void AttachOleStorages(ShapeRecord& shape) const;
    void MakeInline(const ShapeRecord& shape);

    void BeginShape();
    void InheritShapeType(ShapeLook& shape, std::u16string_view reference);
    void StartShape();
    void StartGroup();
    void StartLoneTextBox();
    void EnterShape(Handler children);
    void OnGroupChild();
    void EndShape();
    void StartShapeType();
    void EndShapeType();

    void OnShapeChild();
    void ReadFill(ShapeRecord& shape);
    void ReadImageData(ShapeRecord& shape);
    std::u16string_view ReadOriginalLocation();
    void ReadWrap(ShapeRecord& shape);
    void StartTextBox(ShapeRecord& shape);
    void ReadTextBoxAttributes();
    void OnTextBoxChild();

    SaxDispatcher& sax_;
    const PictureLoader& pictures_;
    DrawingSink& sink_;
    bool ignoreOleObjects_;
    platform::ScreenDpi dpi_;
    TextMap<ShapeLook> shapeTypes_;
    size_t inheritedTextLength_ = 0;
    Container container_;
    // Ordered from the outside in, with the current one at the back. Adding an entry may move the
    // others, so a ShapeRecord reference must not be held across it.
    std::vector<ShapeRecord> open_;            // the groups being read, then the shape
    ElementToken outermost_ = UnknownElement;  // the element of the outermost of them
};

}  // namespace kvdocx
