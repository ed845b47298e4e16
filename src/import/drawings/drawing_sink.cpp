/*
 * Places finished drawings in the current story and records where they stand.
 */
#include "import/drawings/drawing_sink.h"

namespace kvdocx {

void DrawingSink::AddInlinePicture(PictureRecord picture, std::u16string_view target)
{
    // The link's marker must be current while the object character is inserted, and the outer one
    // is restored for the text that follows.
    const uint32_t outerMarker = story_.currentMarker;
    if (outerMarker == 0 && !target.empty())
        story_.currentMarker = story_.model.markerEntries.Add(HostMarkerKind::ExternalLink, target);
    picture.position = text_.InsertObjectCharacter();
    story_.currentMarker = outerMarker;
    story_.model.pictures.push_back(std::move(picture));
}

void DrawingSink::AddFloatingShape(ShapeRecord shape)
{
    shape.inTable = story_.inTable;
    // The index is the list's size before the shape is appended below.
    story_.model.anchors.push_back(
        {sections_.CurrentIndex(), story_.model.Length() + 1, static_cast<uint32_t>(shapes_.size())});
    shapes_.push_back(std::move(shape));
}

}  // namespace kvdocx
