#include "import/drawings/picture_loader.h"

#include "hostdata/object_payloads.h"

namespace kvdocx {

bool PictureLoader::Embed(PictureRecord& picture, std::u16string_view relationshipId) const
{
    const auto name = opc_.FindTarget(relationshipId, RelationshipType::Image, TargetMode::Internal);
    const auto format = name ? opc_.PartFormat(*name) : std::nullopt;
    if (!format || !IsPictureFormat(*format))
        return false;
    const Part* part = opc_.GetPart(*name);
    if (part && part->Header().entry.uncompressedSize != 0) {
        picture.part = part;
        picture.format = *format;
    }
    return true;
}

bool PictureLoader::NamesPart(std::u16string_view relationshipId) const
{
    return opc_.FindTarget(relationshipId, RelationshipType::Image, TargetMode::Internal).has_value();
}

bool PictureLoader::Link(PictureRecord& picture, std::u16string_view relationshipId) const
{
    const auto name = opc_.FindTarget(relationshipId, RelationshipType::Image, TargetMode::External);
    return name && LinkByName(picture, *name);
}

bool PictureLoader::LinkByName(PictureRecord& picture, std::u16string_view name) const
{
    picture.linkName = name == UnknownFormatName ? name : links_.ResolveLinkTarget(name, UriUse::File);
    return !picture.linkName.empty();
}

const Part* PictureLoader::FindOleStorage(std::u16string_view relationshipId) const
{
    const auto name = opc_.FindTarget(relationshipId, RelationshipType::OleObject, TargetMode::Internal);
    return name && opc_.PartFormat(*name) == ContentType::OleObject ? opc_.GetPart(*name) : nullptr;
}

std::u16string PictureLoader::FindHyperlink(std::u16string_view relationshipId) const
{
    return links_.ResolveLinkTarget(
        opc_.FindTarget(relationshipId, RelationshipType::Hyperlink, TargetMode::External).value_or(u""));
}

}  // namespace kvdocx
