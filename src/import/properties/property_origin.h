// Whether properties are written where they apply, or recorded in a style or a list level. A few of them are read
// differently by that.
#pragma once

namespace kvdocx {

enum class PropertyOrigin { Direct, Recorded };

}  // namespace kvdocx
