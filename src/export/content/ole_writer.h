// Writes an embedded object: a VML shape with its preview, and the o:OLEObject that ties it to its storage.
#pragma once

#include "export/content/document_counters.h"
#include "export/content/export_object.h"

namespace kvdocx {

// The owner is the part that holds the paragraph.
void WriteOleObject(XmlNode paragraph, ExportPart& owner, const ObjectPlacement& placement,
                    const ExportOleObject& object, DocumentCounters& counters);
// A grey box that tells the reader that an object is missing.
void WriteOlePlaceholder(XmlNode paragraph, const ObjectPlacement& placement, DocumentCounters& counters);

}  // namespace kvdocx
