// The pictures, embedded objects and text frames of a story, ready to be written. Lengths are in twips.
#pragma once

#include "hostdata/host_document.h"
#include "package/export_package.h"

#include <variant>

namespace kvdocx {

struct ObjectPlacement {
    bool positioned = false;
    bool isPageFrame = false;
    uint16_t flags = 0;
    uint16_t scaleX = 0;  // percent; 0 for none
    uint16_t scaleY = 0;
    int64_t width = 0;
    int64_t height = 0;
    HostWrap wrap = HostWrap::None;
    uint16_t anchor = 0;
    int64_t left = 0;
    int64_t top = 0;
    HostSides<uint16_t> distances;

    bool Has(uint16_t flag) const { return (flags & flag) != 0; }
    int64_t ScaledWidth() const { return scaleX == 0 ? width : width * scaleX / FullScale; }
    int64_t ScaledHeight() const { return scaleY == 0 ? height : height * scaleY / FullScale; }
};

struct ExportPicture {
    ExportRelationship image;
    std::u16string linkPath;  // empty for a picture in the package
};

struct ExportOleObject {
    ExportRelationship preview;
    ExportRelationship embedding;
    std::u16string progId;
};

// An embedded object whose payload is no blob.
struct DamagedOleObject {};

struct ExportFrame;

struct ExportObject {
    ObjectPlacement placement;
    // An object that cannot be carried writes nothing, but still takes its object character.
    std::variant<std::monostate, ExportPicture, ExportOleObject, DamagedOleObject, std::unique_ptr<ExportFrame>>
        content;
};

struct ExportBlock {
    const HostTextBlock* text = nullptr;
    std::vector<ExportObject> inlineObjects;
    std::vector<ExportObject> positionedObjects;  // by anchor
};

using ExportStory = std::vector<ExportBlock>;

struct ExportFrame {
    std::vector<HostTextBlock> blocks;
    ExportStory story;
    HostSides<int16_t> insets;
    uint16_t borderWidth = 0;
    uint32_t fill = NoPageColour;
};

}  // namespace kvdocx
