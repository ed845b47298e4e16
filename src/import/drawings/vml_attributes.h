// The attributes of VML's shapes, groups, shape types and text boxes.
#pragma once

#include "foundation/sax_dispatcher.h"
#include "import/drawings/shape_record.h"
#include "platform/screen.h"

namespace kvdocx {

// False only for "f" and "false".
bool ParseVmlBoolean(std::u16string_view text);

class VmlAttributes {
public:
    // In a group, positions and sizes are plain numbers in the group's coordinates.
    VmlAttributes(ShapeRecord& shape, bool inGroup, platform::ScreenDpi dpi)
        : shape_(shape), inGroup_(inGroup), dpi_(dpi)
    {
    }

    void ApplyCommon(const Attribute& attribute);
    void ApplyToTextBox(const Attribute& attribute);

private:
    void ApplyStyle(std::u16string_view style);
    void ApplyStyleProperty(std::u16string_view name, std::u16string_view value);
    void SetLength(int32_t& length, std::u16string_view value, int32_t dpi) const;
    void ReadCoordinateSize(std::u16string_view text);
    void ReadInsets(std::u16string_view text);

    ShapeRecord& shape_;
    bool inGroup_;
    platform::ScreenDpi dpi_;
};

}  // namespace kvdocx
