// One import: it owns the components, and runs them over the package in a fixed order.
#pragma once

#include "hostdata/document_properties_record.h"
#include "import/body/story_reader.h"
#include "import/drawings/text_boxes.h"
#include "package/input_source.h"

namespace kvdocx {

// The parts refer to one another by reference, and C++ initialises members in the order of their
// declaration. Each one therefore stands below whatever its initialiser uses, and moving a line up
// can hand a constructor an object that does not exist yet. Destruction runs the other way, so the
// readers go before the story, the lists and the package they refer to. A copied or moved import
// would hold readers that still point into the old one.
class CFImport {
public:
    // Checks the host's version, opens the input and finds its main part.
    CFImport(KvGlobal memory, KvFile file, const void* pointer, uint32_t* result, HostInfoBlock* info);

    void Run();

private:
    void ReadDocumentProperties();
    void ReadDefinitions();
    std::vector<TextBlock> ReadMainPart();
    // Works on the blocks that ReadMainPart returned, in place, because their anchors and text are
    // changed.
    void PlaceAnchoredObjects(std::span<TextBlock> body);

    uint32_t* result_;
    HostInfoBlock* info_;
    ImportOptions options_;
    platform::ScreenDpi dpi_ = platform::ScreenDpi::Query();

    // The package.
    InputSource input_;
    SaxDispatcher sax_;
    // Takes the package from input_ while it is being constructed, so the input has to be open by
    // then.
    OpcReader opc_{input_.Package(), sax_};
    LinkResolver links_;

    // What holds for the whole document.
    DocumentPropertiesRecord properties_;
    DocumentSettings settings_;
    FontList fonts_;
    FontSelector fontSelector_{fonts_};
    StyleSheet styles_;
    ListDefinitions lists_;
    SectionList sections_;
    // An AnchorRecord names its shape by the index in this list, so entries must not be removed or
    // reordered while anchors are left.
    ShapeList shapes_;
    ObjectRecords objects_{dpi_};

    // The story being read, and the handlers of its two passes.
    Story story_;
    WorkingProperties working_;
    TextWriter text_{story_, working_, fontSelector_, styles_, sections_};

    SectionReader sectionReader_{sax_, opc_, sections_};
    // Given to the first pass and to tables_, so both passes work on the same outline;
    // fieldScanner_ is shared with fields_ in the same way.
    TableOutline tableOutline_{story_};
    FieldScanner fieldScanner_{sax_};
    FirstPass firstPass_{sax_, story_, sectionReader_, tableOutline_, fieldScanner_};

    DirectProperties direct_{sax_, fonts_, styles_, story_, working_};
    Numbering numbering_{lists_, fontSelector_, story_, working_, text_, options_.hostVersion};
    PointMarkers points_{sax_, story_, working_, text_, sections_};
    Symbols symbols_{sax_, fonts_, working_, text_};
    Fields fields_{{sax_, opc_, links_, options_, story_, text_, fieldScanner_, points_, symbols_}};
    TableManager tables_{sax_, styles_, settings_, tableOutline_, story_, working_};
    PictureLoader pictures_{opc_, links_};
    DrawingSink drawings_{story_, text_, sections_, shapes_};
    DrawingMlReader drawingMl_{sax_, pictures_, drawings_};
    VmlReader vml_{sax_, pictures_, drawings_, options_, dpi_};
    RunContent runs_{
        {sax_, options_.hostVersion, story_, working_, direct_, text_, fields_, points_, symbols_, drawingMl_, vml_}};
    BlockContent blocks_{
        {sax_, styles_, settings_, sections_, story_, working_, direct_, text_, numbering_, tables_, fields_, runs_}};

    BlockEmitter emitter_{styles_, lists_.strings, objects_};
    StoryReader stories_{{sax_, sections_, story_, text_, numbering_, firstPass_, blocks_, emitter_}};
    TextBoxes textBoxes_{shapes_, sections_, stories_};
};

}  // namespace kvdocx
