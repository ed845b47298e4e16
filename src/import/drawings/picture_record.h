// A picture that a story shows: a part of the package, a link to a file, or the preview of an embedded object.
#pragma once

#include "foundation/vocabulary/content_types.h"
#include "package/part.h"

#include <string>

namespace kvdocx {

struct PictureRecord {
    const Part* part = nullptr;
    ContentType format{};
    std::u16string linkName;  // counts when there is no part
    const Part* oleStorage = nullptr;

    uint32_t position = 0;  // of its object character
    int32_t width = 0;      // twips
    int32_t height = 0;
    bool noMove = false;
    bool noResize = false;
};

}  // namespace kvdocx
