// From the relationships of a drawing to the part or the link of its picture.
#pragma once

#include "import/drawings/picture_record.h"
#include "package/link_resolver.h"
#include "package/opc_reader.h"

namespace kvdocx {

class PictureLoader {
public:
    PictureLoader(const OpcReader& opc, const LinkResolver& links) : opc_(opc), links_(links) {}

    // False when the relationship names no part of a picture format. A part that is missing or empty is not set.
    bool Embed(PictureRecord& picture, std::u16string_view relationshipId) const;
    // True when the relationship names a part of the package, whatever its format.
    bool NamesPart(std::u16string_view relationshipId) const;
    // False when the relationship, or the name, gives no link.
    bool Link(PictureRecord& picture, std::u16string_view relationshipId) const;
    bool LinkByName(PictureRecord& picture, std::u16string_view name) const;

    // Null unless the relationship names the storage of an embedded object.
    const Part* FindOleStorage(std::u16string_view relationshipId) const;
    // Empty unless the relationship is a hyperlink.
    std::u16string FindHyperlink(std::u16string_view relationshipId) const;

private:
    const OpcReader& opc_;
    const LinkResolver& links_;
};

}  // namespace kvdocx
