// Finds the objects of the document's stories, and makes the parts that hold their data.
#pragma once

#include "export/content/export_object.h"
#include "hostdata/embedded_object_blob.h"
#include "hostdata/object_payloads.h"

namespace kvdocx {

class ObjectCollector {
public:
    explicit ObjectCollector(ExportPackage& package) : package_(package) {}

    ExportStory CollectObjects(std::span<const HostTextBlock> blocks) { return Collect(blocks, false); }
    // The first frame among the document's page objects, placed on this page.
    std::optional<ExportObject> FindPageAnchoredFrame(const HostDocument& document, const PageSetup& page);

private:
    ExportStory Collect(std::span<const HostTextBlock> blocks, bool inFrame);
    ExportObject CollectObject(HostObjectKind kind, const ObjectPlacement& placement, ByteView payload, bool inFrame);
    ExportPicture CollectPicture(const PicturePayload& picture);
    ExportOleObject CollectOleObject(ByteView storage, const ObjectPlacement& placement);
    std::unique_ptr<ExportFrame> CollectFrame(HostContent content, const HostDocumentProperties& properties);

    ExportPackage& package_;
    EmbeddedObjectReader blobs_;
    uint32_t pictureCount_ = 0;
    uint32_t oleObjectCount_ = 0;
};

}  // namespace kvdocx
