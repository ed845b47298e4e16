// Writes the host's character format as the children of a w:rPr, and its colours as text.
#pragma once

#include "foundation/xml_writer.h"
#include "hostdata/document_records.h"

namespace kvdocx {

std::string FormatHexByte(uint8_t byte);
// "auto" for any of the special colours.
std::string FormatColor(uint32_t colour);
void WriteShading(XmlNode properties, uint32_t colour);
void WriteOnOff(XmlNode properties, ElementToken token, bool on);
void WriteFaces(XmlNode fonts, std::u16string_view face);
int32_t HalfPointsOf(const FontRecord& font);

// What a run's properties build on.
struct RunBase {
    const HostCharacterFormat* style = nullptr;
    bool isParagraphStyle = false;  // then only what differs from it is written
};

void WriteRunProperties(XmlNode properties, const HostCharacterFormat& format, RunBase base,
                        uint32_t mask = StyleMask::All);

}  // namespace kvdocx
