// The package that an export builds (ECMA-376, Open Packaging Conventions): parts, relationships and content types.
#pragma once

#include "foundation/global_output.h"
#include "foundation/vocabulary/content_types.h"
#include "foundation/vocabulary/enum_values.h"
#include "foundation/xml_writer.h"
#include "package/zip_package.h"

#include <deque>

namespace kvdocx {

// The numbers come from one counter for the whole process, so a later export goes on where an earlier one ended.
uint32_t NextRelationshipId();
std::u16string FormatRelationshipId(uint32_t number);

// Gives a drive path, or an address without one, its scheme.
std::u16string MakeExternalUri(std::u16string_view text);

struct ExportRelationship {
    RelationshipType type{};
    std::u16string target;  // a part name, unless the mode is external
    TargetMode mode = TargetMode::Internal;
    uint32_t id = NextRelationshipId();
};

struct ExportPart {
    std::u16string name;
    ContentType type{};
    std::vector<ExportRelationship> relationships;
    XmlRootNode document;
    ByteView data;  // of a binary part: borrowed, or ownedData
    Bytes ownedData;
    Part entry;

    bool IsBinary() const { return type == ContentType::OleObject || IsPictureFormat(type); }
    void TakeData(Bytes bytes);
    // Compresses the document as far as it goes, so that a long one is never held whole. See XmlRootNode::SaveChildren.
    void SaveChildren(XmlNode parent);
    // Returns the relationship's id.
    uint32_t AddRelationship(ExportRelationship relationship);
};

class ExportPackage {
public:
    ExportPart& AddPart(std::u16string name, ContentType type);
    // The source of the package's own relationships.
    ExportPart& Root() { return root_; }

    // The parts are used up. An entry that the archive cannot take is a write failure.
    GlobalOutput Save();

private:
    XmlRootNode CreateContentTypesDocument() const;
    void WriteRelationshipPart(const ExportPart& source);
    void AddXmlEntry(std::u16string_view name, XmlRootNode document, Part entry = {});
    void AddEntry(std::u16string_view name, ByteView data, Part entry = {});

    ExportPart root_{u"/"};
    std::deque<ExportPart> parts_;
    ZipPackage zip_;
};

}  // namespace kvdocx
