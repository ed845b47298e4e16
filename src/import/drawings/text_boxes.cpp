#include "import/drawings/text_boxes.h"

#include "foundation/narrow.h"

#include <utility>

namespace kvdocx {

void TextBoxes::ReplayTextBoxes(std::span<const TextBlock> blocks)
{
    for (const TextBlock& block : blocks) {
        for (const AnchorRecord& anchor : block.anchors) {
            sections_.MoveTo(anchor.section);
            Replay(shapes_[anchor.shape]);
        }
    }
}

void TextBoxes::Replay(ShapeRecord& shape)
{
    for (ShapeRecord& member : shape.members)
        Replay(member);
    if (const auto content = std::exchange(shape.capturedText, nullptr)) {
        const int64_t width = int64_t{shape.x.size} - shape.borderWidth - shape.insets.left - shape.insets.right;
        shape.story = stories_.ReadTextBox(*content, Saturate<int32_t>(std::max<int64_t>(width, 0)));
    }
}

}  // namespace kvdocx
