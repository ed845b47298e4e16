// Puts a finished drawing into the story: as a character, or as an anchor.
#pragma once

#include "import/drawings/shape_record.h"
#include "import/text/text_writer.h"

namespace kvdocx {

class DrawingSink {
public:
    DrawingSink(Story& story, TextWriter& text, const SectionList& sections, ShapeList& shapes)
        : story_(story), text_(text), sections_(sections), shapes_(shapes)
    {
    }

    StoryMode Mode() const { return story_.mode; }
    // The picture is a hyperlink when it has a target and stands in no other marker.
    void AddInlinePicture(PictureRecord picture, std::u16string_view target = {});
    void AddFloatingShape(ShapeRecord shape);

private:
    Story& story_;
    TextWriter& text_;
    const SectionList& sections_;
    ShapeList& shapes_;
};

}  // namespace kvdocx
