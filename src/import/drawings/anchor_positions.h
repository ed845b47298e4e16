// Where floating shapes go. The host places them from the text's left edge and from the top of their paragraph.
#pragma once

#include "import/drawings/shape_record.h"
#include "import/sections/section_list.h"

namespace kvdocx {

// Sets the positions of the block's shapes, and moves their anchors to the starts of their paragraphs.
void ComputeAnchorPositions(TextBlock& block, ShapeList& shapes, const SectionList& sections);

// Sets the positions of a group's own members from the group's.
void PlaceMembers(ShapeRecord& group);

}  // namespace kvdocx
