// Windows metafiles, the form in which an embedded object keeps its picture. None has a placeable header here.
#pragma once

#include "platform/bitmap.h"

namespace kvdocx::platform {

bool IsMetafile(ByteView bytes);

// Empty when the bytes are no enhanced metafile.
Bytes RenderEmfToMetafile(ByteView emf);

// A picture of the whole bitmap, which must fit a metafile, at one unit for each pixel; empty on failure.
Bytes RecordBitmap(const Bitmap& bitmap);
Bytes RecordBitmap(const Bitmap& bitmap, const Palette& palette);

}  // namespace kvdocx::platform
