// What text frames and embedded objects have in common as VML shapes.
#pragma once

#include "export/content/document_counters.h"
#include "export/content/export_object.h"

namespace kvdocx {

enum class VmlShapeKind { TextFrame, OleObject };

inline constexpr std::string_view VmlCoordinateSize = "21600,21600";

// To two decimals at most: 30 twips are 1.5pt, 25 are 1.25pt, -1 is -0.05pt.
std::string FormatPoints(int64_t twips);
// The shape lies so far inside the placement that the middle of a border of this width runs along its edge.
std::string BuildVmlStyle(const ObjectPlacement& placement, uint16_t border, VmlShapeKind kind,
                          DocumentCounters& counters);
void WriteWrap(XmlNode shape, HostWrap wrap);

// Returns the w:txbxContent, to be filled.
XmlNode WriteFrameShape(XmlNode paragraph, const ObjectPlacement& placement, const ExportFrame& frame,
                        DocumentCounters& counters);

}  // namespace kvdocx
