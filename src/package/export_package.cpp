/*
 * Gathers the parts and relationships of an export and writes them as one zip archive. Callers
 * fill the root and the parts that AddPart returns, then call Save once, since it moves documents
 * and entries out. Save writes the content types, the package's relationships, and then for each
 * part its relationships before its content. All of it passes through AddEntry, which ends the
 * compression and hands the entry to the archive.
 */
#include "package/export_package.h"

#include "foundation/numbers.h"
#include "foundation/text.h"
#include "package/uri.h"

#include <atomic>

namespace kvdocx {
namespace {

// Atomic, so that two threads exporting at once do not draw the same number.
std::atomic<uint32_t> RelationshipIdCounter;

// Binary parts get no Override, so the extension of their names must be listed here, or they go
// untyped. The relationship parts rely on "rels" in the same way.
constexpr std::pair<const char*, ContentType> DefaultContentTypes[] = {
    {"rels", ContentType::Relationships},
    {"xml", ContentType::Xml},
    {"jpeg", ContentType::Jpeg},
    {"jpg", ContentType::Jpeg},
    {"bmp", ContentType::Bmp},
    {"gif", ContentType::Gif},
    {"png", ContentType::Png},
    {"tiff", ContentType::Tiff},
    {"tif", ContentType::Tiff},
    {"wmf", ContentType::Wmf},
    {"emf", ContentType::Emf},
    {"bin", ContentType::OleObject},
};

// "tel:+1555" has one; "host:8080/x" has a port instead.
bool HasScheme(std::u16string_view text)
{
    constexpr size_t MaxPortDigits = 5;
    const size_t length = SchemeLength(text);
    if (length == 0)
        return false;
    text.remove_prefix(length + 1);
    // TakeWhile moves the text past the digits, so the last test sees what follows them. In
    // "host:8080/x" that is "/" after 4 digits, so a port; "tel:+1555" has 0 digits, and 6 are too
    // many for a port.
    const size_t digits = TakeWhile(text, IsAsciiDigit).size();
    return digits == 0 || digits > MaxPortDigits || text.substr(0, 1).find_first_not_of(u"/?#") == 0;
}

// Every internal target lies in or below the directory of its source.
std::u16string MakeRelationshipTarget(std::u16string_view directory, const ExportRelationship& relationship)
{
    // For a source in "/word/", "/word/media/a b.png" becomes "media/a%20b.png". An external
    // target keeps its start, but its spaces are escaped too.
    std::u16string_view target = relationship.target;
    if (relationship.mode == TargetMode::Internal && !SkipPrefix(target, directory))
        RaiseError(ResultCode::InternalFailure);
    return ReplaceAll(target, u' ', u"%20");
}

void Check(ZipResult result)
{
    if (result != ZipResult::ZipOk)
        RaiseError(result == ZipResult::ZipNoMemory ? ResultCode::OutOfMemory : ResultCode::WriteFailure);
}

}  // namespace

uint32_t NextRelationshipId()
{
    return ++RelationshipIdCounter;
}

std::u16string FormatRelationshipId(uint32_t number)
{
    constexpr size_t Digits = 5;
    return u"rId" + FormatInteger(number, Digits);
}

std::u16string MakeExternalUri(std::u16string_view text)
{
    std::u16string uri(text);
    if (text.size() > 1 && text[1] == u':')
        return u"file:///" + uri;
    const bool complete = text.find_first_of(u"\\@") != uri.npos || text.find(u"://") != uri.npos || HasScheme(text);
    return complete ? uri : u"http://" + uri;
}

void ExportPart::TakeData(Bytes bytes)
{
    // The view is set after the move, as it must show the buffer that the part now owns.
    ownedData = std::move(bytes);
    data = ownedData;
}

void ExportPart::SaveChildren(XmlNode parent)
{
    // Each call extends one compressed stream, so the order of calls is the order in the file.
    // Save later adds the rest of the document and ends the stream.
    Check(entry.AddData(AsBytes(document.SaveChildren(parent))));
}

uint32_t ExportPart::AddRelationship(ExportRelationship relationship)
{
    return relationships.emplace_back(std::move(relationship)).id;
}

ExportPart& ExportPackage::AddPart(std::u16string name, ContentType type)
{
    // Found here, this saves building all that could never be saved.
    if (parts_.size() == UINT16_MAX)
        RaiseError(ResultCode::WriteFailure);
    // A deque leaves its elements in place, so the reference stays good while further parts are
    // added.
    return parts_.emplace_back(ExportPart{std::move(name), type});
}

GlobalOutput ExportPackage::Save()
{
    AddXmlEntry(u"[Content_Types].xml", CreateContentTypesDocument());
    WriteRelationshipPart(root_);
    for (ExportPart& part : parts_) {
        WriteRelationshipPart(part);
        if (part.IsBinary())
            AddEntry(part.name, part.data);
        else
            AddXmlEntry(part.name, std::move(part.document), std::move(part.entry));
    }
    return BuildGlobalOutput([&](ByteWriter& out) { zip_.Write(out); });
}

XmlRootNode ExportPackage::CreateContentTypesDocument() const
{
    XmlRootNode document;
    const XmlNode types = document.CreateRootElement(NamespaceId::ContentTypes, ElementToken::Types);
    for (const auto& [extension, type] : DefaultContentTypes)
        types.AddChild(ElementToken::Default)
            .SetAttribute(AttributeToken::Extension, extension)
            .SetAttribute(AttributeToken::ContentType, type);
    for (const ExportPart& part : parts_) {
        if (!part.IsBinary())
            types.AddChild(ElementToken::Override)
                .SetAttribute(AttributeToken::PartName, part.name)
                .SetAttribute(AttributeToken::ContentType, part.type);
    }
    return document;
}

void ExportPackage::WriteRelationshipPart(const ExportPart& source)
{
    if (source.relationships.empty())
        return;
    // "/word/document.xml" gives "/word/" and so "/word/_rels/document.xml.rels"; the root's "/"
    // gives "/_rels/.rels".
    const std::u16string directory = source.name.substr(0, source.name.rfind(u'/') + 1);
    XmlRootNode document;
    const XmlNode list = document.CreateRootElement(NamespaceId::PackageRelationships, ElementToken::Relationships);
    for (const ExportRelationship& relationship : source.relationships) {
        const XmlNode node = list.AddChild(ElementToken::Relationship);
        node.SetAttribute(AttributeToken::Id, FormatRelationshipId(relationship.id));
        node.SetAttribute(AttributeToken::Type, std::string(OoxmlRoot).append(NameOf(relationship.type)));
        node.SetAttribute(AttributeToken::Target, MakeRelationshipTarget(directory, relationship));
        if (relationship.mode == TargetMode::External)
            node.SetAttribute(AttributeToken::TargetMode, relationship.mode);
    }
    AddXmlEntry(directory + u"_rels/" + source.name.substr(directory.size()) + u".rels", std::move(document));
}

void ExportPackage::AddXmlEntry(std::u16string_view name, XmlRootNode document, Part entry)
{
    AddEntry(name, AsBytes(document.Save()), std::move(entry));
}

void ExportPackage::AddEntry(std::u16string_view name, ByteView data, Part entry)
{
    Check(entry.SetData(data));
    if (!zip_.AddPart(name, std::move(entry)))
        RaiseError(ResultCode::WriteFailure);
}

}  // namespace kvdocx
