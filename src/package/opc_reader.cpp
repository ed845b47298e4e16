#include "package/opc_reader.h"

#include "foundation/error.h"
#include "package/uri.h"

#include <algorithm>

namespace kvdocx {
namespace {

std::optional<RelationshipType> LookupRelationshipType(std::u16string_view uri)
{
    if (uri.size() < OoxmlRoot.size() || !std::equal(OoxmlRoot.begin(), OoxmlRoot.end(), uri.begin()))
        return std::nullopt;
    return FindValue<RelationshipType>(uri.substr(OoxmlRoot.size()));
}

// In the order in which they are chosen.
constexpr ContentType MainPartTypes[] = {ContentType::Document, ContentType::Template,
                                         ContentType::MacroEnabledTemplate};

bool IsMainPartType(ContentType type)
{
    return std::ranges::find(MainPartTypes, type) != std::end(MainPartTypes);
}

// A part is found with or without the slash that starts its name, and in an Override's name any case.
std::u16string OverrideKey(std::u16string_view partName)
{
    return ToLowerAscii(partName.substr(partName.starts_with(u'/') ? 1 : 0));
}

// The parts that the main part relates to and that a glossary has of its own.
constexpr std::pair<ContentType, RelationshipType> RelatedPartTypes[] = {
    {ContentType::FontTable, RelationshipType::FontTable}, {ContentType::Numbering, RelationshipType::Numbering},
    {ContentType::Settings, RelationshipType::Settings},   {ContentType::Styles, RelationshipType::Styles},
    {ContentType::Theme, RelationshipType::Theme},
};

}  // namespace

std::optional<Bytes> TryExtractPart(const Part& part)
{
    Bytes data;
    const ZipResult result = part.GetData(data);
    if (result == ZipResult::ZipNoMemory)
        RaiseError(ResultCode::OutOfMemory);
    if (result != ZipResult::ZipOk)
        return std::nullopt;
    return data;
}

Bytes ExtractPart(const Part& part)
{
    auto data = TryExtractPart(part);
    if (!data)
        RaiseError(ResultCode::ReadFailure);
    return std::move(*data);
}

OpcReader::OpcReader(const ZipPackage& package, SaxDispatcher& sax) : package_(package), sax_(sax)
{
    ReadContentTypes();
    mainPartName_ = MainPartByOverride();
    if (!mainPartName_.empty())
        ReadPackageRelationships();
    else if (MayTypeAMainPartByExtension() && TryReadPackageRelationships())
        mainPartName_ = MainPartByRelationship();
    if (mainPartName_.empty())
        RaiseError(ResultCode::BadInput);
    ReadMainPartRelationships();
}

void OpcReader::ParsePart(ContentType type, ElementRecord root, Handler children)
{
    ParsePart(FindPartOfType(type), root, children);
}

void OpcReader::ParsePart(const Part* part, ElementRecord root, Handler children)
{
    if (!part)
        return;
    const XmlRecording recording = RecordXml(ExtractPart(*part));
    sax_.Dispatch(recording, root, children);
}

void OpcReader::ReadContentTypes()
{
    ParsePart(GetPart(u"[Content_Types].xml"), {NamespaceId::ContentTypes, ElementToken::Types},
              Bind<&OpcReader::HandleContentTypeEntry>(this));
}

std::u16string OpcReader::MainPartByOverride() const
{
    for (const ContentType type : MainPartTypes) {
        if (const auto* name = FindIn(overrides_, type))
            return *name;
    }
    return {};
}

// OPC types a part by its Override, or else by the Default of its extension, and some producers type the main part
// only by the Default of ".xml". Such a main part is the one that the package's officeDocument relationship names.
// No Override has a main type here, so an Override of the part, even of a type that we do not know, such as a
// macro-enabled document's, makes it none.
std::u16string OpcReader::MainPartByRelationship() const
{
    const std::u16string* id = FindIn(firstIdOfType_, RelationshipType::OfficeDocument);
    const auto name = id ? FindTarget(*id, RelationshipType::OfficeDocument, TargetMode::Internal) : std::nullopt;
    if (!name || !GetPart(*name) || overriddenNames_.contains(OverrideKey(*name)))
        return {};
    const auto type = PartFormat(*name);
    return type && IsMainPartType(*type) ? *name : std::u16string();
}

bool OpcReader::MayTypeAMainPartByExtension() const
{
    return std::ranges::any_of(defaults_, [](const auto& entry) { return IsMainPartType(entry.second); });
}

void OpcReader::HandleContentTypeEntry()
{
    const ElementToken token = sax_.Element().TokenIn(NamespaceId::ContentTypes);
    const auto type = sax_.ReadEnum<ContentType>(AttributeToken::ContentType);
    const std::u16string name(
        sax_.ReadText(token == ElementToken::Default ? AttributeToken::Extension : AttributeToken::PartName));
    if (name.empty())
        return;

    const std::u16string lowerCase = ToLowerAscii(name);
    if (token == ElementToken::Override) {
        overriddenNames_.insert(OverrideKey(name));
        if (type) {
            overrides_.try_emplace(*type, name);
            overridesByName_.try_emplace(lowerCase, *type);
        }
    } else if (token == ElementToken::Default && type) {
        defaults_.try_emplace(name, *type);
        lowerCaseDefaults_.try_emplace(lowerCase, *type);
        if (type == ContentType::Relationships && declaredRelationshipExtension_.empty())
            declaredRelationshipExtension_ = u'.' + name;
    }
}

// A relationship that names no part of the package counts as none.
const Part* OpcReader::FindPartOfType(ContentType type) const
{
    if (const auto* related = FindIn(mainPartTargets_, type)) {
        if (const Part* part = GetPart(*related))
            return part;
    }
    const auto* name = FindIn(overrides_, type);
    return name ? GetPart(*name) : nullptr;
}

// Part names are compared as ASCII without regard to case.
std::optional<ContentType> OpcReader::PartFormat(std::u16string_view partName) const
{
    if (const ContentType* type = FindIn(overridesByName_, ToLowerAscii(partName)))
        return *type;
    const size_t dot = partName.find_last_of(u"./:\\");
    if (dot == std::u16string_view::npos || partName[dot] != u'.')
        return std::nullopt;
    const std::u16string_view extension = partName.substr(dot + 1);
    const ContentType* type = FindIn(defaults_, extension);
    if (!type)
        type = FindIn(lowerCaseDefaults_, ToLowerAscii(extension));
    return type ? std::optional(*type) : std::nullopt;
}

// These relationships settle how the other ones are named, and they name the main part where no Override types it.
void OpcReader::ReadPackageRelationships()
{
    if (!GetPart(u"_rels/" + relationshipExtension_) && !declaredRelationshipExtension_.empty() &&
        GetPart(u"_rels/" + declaredRelationshipExtension_))
        relationshipExtension_ = declaredRelationshipExtension_;
    ReadPartRelationships(u"/");
}

// A package that no Override gives a main part has been refused as no document, whatever else is wrong with it, so
// package relationships that cannot be extracted leave it refused as such.
bool OpcReader::TryReadPackageRelationships()
{
    try {
        ReadPackageRelationships();
        return true;
    } catch (const CFError&) {
        return false;
    }
}

void OpcReader::ReadMainPartRelationships()
{
    ReadPartRelationships(mainPartName_);
    for (const auto& [type, relation] : RelatedPartTypes) {
        const std::u16string* id = FindIn(firstIdOfType_, relation);
        if (auto target = id ? FindTarget(*id, relation, TargetMode::Internal) : std::nullopt)
            mainPartTargets_.emplace(type, std::move(*target));
    }
}

void OpcReader::ReadPartRelationships(std::u16string_view partName)
{
    const size_t fileName = partName.rfind(u'/') + 1;
    directory_ = partName.substr(0, fileName);
    relationships_ = TextMap<RelationshipRecord>();
    firstIdOfType_.clear();
    const auto name = directory_ + u"_rels/" + std::u16string(partName.substr(fileName)) + relationshipExtension_;
    ParsePart(GetPart(name), {NamespaceId::PackageRelationships, ElementToken::Relationships},
              Bind<&OpcReader::HandleRelationship>(this));
}

void OpcReader::HandleRelationship()
{
    const std::u16string_view id = sax_.ReadText(AttributeToken::Id);
    const auto type = LookupRelationshipType(sax_.ReadText(AttributeToken::Type));
    if (!sax_.Element().Is(NamespaceId::PackageRelationships, ElementToken::Relationship) || id.empty() || !type)
        return;

    RelationshipRecord record{*type};
    if (const auto target = sax_.ReadText(AttributeToken::Target); target != u"NULL" && target != u"null")
        record.target = target;
    if (const auto mode = sax_.FindAttribute(AttributeToken::TargetMode))
        record.mode = FindValue<TargetMode>(*mode);
    if (relationships_.try_emplace(std::u16string(id), std::move(record)).second)
        firstIdOfType_.try_emplace(*type, id);
}

std::optional<std::u16string> OpcReader::FindTarget(std::u16string_view id, RelationshipType type,
                                                    TargetMode mode) const
{
    const RelationshipRecord* record = FindIn(relationships_, id);
    if (!record || record->type != type || record->mode != mode || record->target.empty())
        return std::nullopt;
    return mode == TargetMode::Internal ? ResolveRelationshipTarget(record->target) : record->target;
}

std::u16string OpcReader::ResolveRelationshipTarget(const std::u16string& target) const
{
    return target.starts_with(u'/') ? target : NormalizePartName(directory_ + target);
}

}  // namespace kvdocx
