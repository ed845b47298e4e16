// Writes a picture as DrawingML.
#pragma once

#include "export/content/document_counters.h"
#include "export/content/export_object.h"

namespace kvdocx {

// The owner is the part that holds the paragraph.
void WritePicture(XmlNode paragraph, ExportPart& owner, const ObjectPlacement& placement, const ExportPicture& picture,
                  DocumentCounters& counters);

}  // namespace kvdocx
