#include "import/drawings/shape_record.h"

namespace kvdocx {

std::optional<ShapeAlignment> FindAlignment(std::u16string_view name, bool horizontal)
{
    if (name == u"inside" || name == (horizontal ? u"left" : u"top"))
        return ShapeAlignment::Start;
    if (name == u"outside" || name == (horizontal ? u"right" : u"bottom"))
        return ShapeAlignment::End;
    return name == u"center" ? std::optional(ShapeAlignment::Centre) : std::nullopt;
}

void ShapeRecord::FinishShape()
{
    dropped |= IsIgnored();
    if (noWrap)
        wrapDistances = {};
    if (!filled)
        fillColour = NoPageColour;
}

}  // namespace kvdocx
