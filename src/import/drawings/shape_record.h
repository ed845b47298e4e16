// A floating drawing, a group of them, or a member of a group. Lengths are in twips.
#pragma once

#include "foundation/host_info.h"
#include "foundation/xml_recording.h"
#include "hostdata/object_records.h"
#include "import/drawings/picture_record.h"
#include "import/text/text_block.h"

#include <deque>

namespace kvdocx {

// Along either axis. Inside counts as the start, outside as the end.
enum class ShapeAlignment { Offset, Start, Centre, End };
// Text is the column or the paragraph, Character the character or the line.
enum class ShapeBase { Margin, Page, Text, Character };

// DrawingML and VML use the same words.
std::optional<ShapeAlignment> FindAlignment(std::u16string_view name, bool horizontal);

// A group's coordinates are by default thousandths of its size.
constexpr int32_t DefaultCoordinateSize = 1000;

struct ShapeAxis {
    ShapeAlignment alignment = ShapeAlignment::Offset;
    ShapeBase base = ShapeBase::Text;
    int32_t offset = 0;  // from the base; in a group, in the group's coordinates
    int32_t size = 0;
    int32_t coordinateOrigin = 0;  // of a group
    int32_t coordinateSize = DefaultCoordinateSize;
    int64_t position = 0;  // once it is laid out
};

// Unless a shape says otherwise, the text in it keeps 0.1 inch from its left and right sides and 0.05 inch from the
// others, the text around it keeps 9 points from its left and right, and its border is 0.75 points wide.
constexpr HostSides<int32_t> DefaultInsets{144, 72, 144, 72};
constexpr HostSides<int32_t> DefaultWrapDistances{180, 0, 180, 0};
constexpr int32_t DefaultBorderWidth = 15;
// Watermarks and page backgrounds would push a header's text down the page.
constexpr int32_t HighestShapeInHeader = 4 * TwipsPerInch;

// What a VML shape takes from its v:shapetype.
struct ShapeLook {
    std::optional<PictureRecord> picture;
    bool showsPicture = false;  // and not only as its fill
    std::shared_ptr<const XmlRecording> capturedText;
    HostSides<int32_t> wrapDistances = DefaultWrapDistances;
    uint32_t fillColour = NoPageColour;
    int32_t borderWidth = DefaultBorderWidth;
    bool hasWrap = false;
};

struct ShapeRecord : ShapeLook {
    std::u16string id;
    ShapeAxis x;
    ShapeAxis y;
    HostSides<int32_t> insets = DefaultInsets;
    std::vector<ShapeRecord> members;
    std::vector<TextBlock> story;  // of a text box, once its text has been read

    bool isGroup = false;
    bool dropped = false;
    bool inTable = false;
    bool mayLayOutInCell = false;
    bool placedLikeCharacter = false;
    bool stroked = true;
    bool filled = true;
    bool noWrap = false;
    bool wrapsTopAndBottom = false;
    uint16_t hostFlags = 0;

    // A shape that this filter wrote for the host's page frame is not read back.
    bool IsIgnored() const { return id.starts_with(IgnoredShapeId); }
    bool IsTooHighForHeader() const { return y.size >= HighestShapeInHeader; }
    // Such a text box becomes a character of the text.
    bool IsInlineFrame() const { return placedLikeCharacter && !story.empty(); }
    void FinishShape();
};

// The shapes that stand directly in a story; anchors refer to them by index.
using ShapeList = std::deque<ShapeRecord>;

}  // namespace kvdocx
