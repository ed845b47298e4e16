// Writes the floating shapes of a block into it: pictures, text frames, and the members of groups.
#pragma once

#include "hostdata/document_properties_record.h"
#include "import/drawings/object_records.h"
#include "import/drawings/shape_record.h"
#include "import/sections/section_list.h"
#include "platform/host_window.h"

namespace kvdocx {

class FloatingLayout {
public:
    FloatingLayout(ShapeList& shapes, const SectionList& sections, ObjectRecords& objects,
                   const DocumentPropertiesRecord& properties, const ImportOptions& options, platform::ScreenDpi dpi)
        : shapes_(shapes), sections_(sections), objects_(objects), properties_(properties), options_(options), dpi_(dpi)
    {
    }

    void PlaceAnchoredObjects(TextBlock& block);

private:
    void PlaceShape(ShapeRecord& shape, uint32_t anchor, HostTextBlock& block);
    // Returns the frame's content. The shape grows to the room that this needs.
    SharedBuffer BuildTextFrame(ShapeRecord& shape);
    void AutoSizeFrame(ShapeRecord& shape, ByteView content) const;
    std::optional<platform::Extent> AskHostWindow(ByteView content) const;

    ShapeList& shapes_;
    const SectionList& sections_;
    ObjectRecords& objects_;
    const DocumentPropertiesRecord& properties_;
    const ImportOptions& options_;
    platform::ScreenDpi dpi_;
};

}  // namespace kvdocx
