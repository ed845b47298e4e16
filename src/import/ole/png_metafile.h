// Draws a PNG picture into a Windows metafile.
#pragma once

#include "platform/byte_reader.h"

namespace kvdocx {

// Transparency is dropped. Empty when the file is damaged or the picture too large.
Bytes RenderPngToMetafile(ByteView png);

}  // namespace kvdocx
