// Makes the host's records of pictures, links to pictures and embedded objects.
#pragma once

#include "hostdata/object_records.h"
#include "import/drawings/picture_record.h"
#include "platform/screen.h"

#include <unordered_map>
#include <unordered_set>

namespace kvdocx {

class ObjectRecords {
public:
    explicit ObjectRecords(platform::ScreenDpi dpi) : dpi_(dpi) {}

    InlineObjectRecord BuildInlineRecord(const PictureRecord& picture);
    // The header says where the picture stands.
    PositionedObjectRecord BuildPositionedRecord(const PictureRecord& picture, PositionedObjectHeader header);
    // Fails as soon as the payloads together are more than a document can hold.
    SharedBuffer Share(Bytes payload);

private:
    struct Content {
        HostObjectKind kind;
        uint16_t flags;
        SharedBuffer payload;
    };

    Content ContentOf(const PictureRecord& picture);
    std::optional<SharedBuffer> EmbeddedObjectPayload(const PictureRecord& picture);
    std::optional<Bytes> ConvertedStorage(const PictureRecord& picture);
    ByteView PreviewOf(const PictureRecord& picture);
    SharedBuffer PicturePayloadOf(const PictureRecord& picture);

    platform::ScreenDpi dpi_;
    std::unordered_map<const Part*, SharedBuffer> picturePayloads_;
    std::unordered_set<const Part*> unusableStorages_;  // not to be inflated again for each object
    std::unordered_map<const Part*, Bytes> previews_;   // as metafiles
    uint32_t storagesSize_ = 0;
    uint32_t objectCount_ = 0;
    uint32_t totalSize_ = 0;
};

}  // namespace kvdocx
