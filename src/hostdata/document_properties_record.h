// What a document has as a whole: page, title, base of links, styles, and the strings of the styles' lists.
#pragma once

#include "hostdata/document_records.h"
#include "platform/byte_writer.h"

namespace kvdocx {

struct HostStyleEntry {
    HostStyleRecord record;
    std::u16string name;

    HostCharacterFormat CharacterFormat() const;
};

// Cuts a title or a style's name to what a 16-bit size can count.
std::u16string_view CutToSizeField(std::u16string_view text);

struct DocumentPropertiesRecord {
    HostDocumentProperties header;  // its sizes and counts are filled in when it is written
    std::u16string title;
    std::u16string baseLocation;
    std::vector<HostStyleEntry> styles;
    std::vector<std::u16string> strings;

    void SetTitle(std::u16string_view text) { title = CutToSizeField(text); }
    // A location that is too long would be wrong if it were cut, so it is dropped.
    void SetBaseLocation(std::u16string_view text) { baseLocation = CutToSizeField(text) == text ? text : u""; }

    void Serialize(ByteWriter& out) const;
    // With the frame's own header, and without title and base location.
    void SerializeForFrame(ByteWriter& out, const HostDocumentProperties& frame) const;
};

// Steps over the record and returns what follows its size.
ByteView ReadPropertiesBytes(ByteReader& reader);
// Nothing when the header and its sizes do not fit into those bytes.
std::optional<HostDocumentProperties> ReadPropertiesHeader(ByteView bytes);
// The same for the record of a text frame that starts these bytes, which may be too short for it; its string table
// must fit as well.
std::optional<HostDocumentProperties> FindFrameProperties(ByteView rest);
DocumentPropertiesRecord ReadDocumentProperties(ByteView bytes, uint16_t hostVersion);

}  // namespace kvdocx
