// Reads the text of a story's text boxes, once that story is finished.
#pragma once

#include "import/body/story_reader.h"
#include "import/drawings/shape_record.h"

namespace kvdocx {

class TextBoxes {
public:
    TextBoxes(ShapeList& shapes, SectionList& sections, StoryReader& stories)
        : shapes_(shapes), sections_(sections), stories_(stories)
    {
    }

    void ReplayTextBoxes(std::span<const TextBlock> blocks);

private:
    void Replay(ShapeRecord& shape);

    ShapeList& shapes_;
    SectionList& sections_;
    StoryReader& stories_;
};

}  // namespace kvdocx
