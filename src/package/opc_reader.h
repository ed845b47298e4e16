// The structure of a package being imported (ECMA-376, Open Packaging Conventions): its content types, its main part,
// and the relationships of the part whose content is being read.
#pragma once

#include "foundation/sax_dispatcher.h"
#include "foundation/text.h"
#include "foundation/vocabulary/content_types.h"
#include "foundation/vocabulary/enum_values.h"
#include "package/zip_package.h"

namespace kvdocx {

struct RelationshipRecord {
    RelationshipType type{};
    std::u16string target;
    std::optional<TargetMode> mode = TargetMode::Internal;
};

// A part that cannot be extracted is a read failure.
Bytes ExtractPart(const Part& part);
// Nothing for such a part. Only a lack of memory raises.
std::optional<Bytes> TryExtractPart(const Part& part);

class OpcReader {
public:
    // Reads the content types, the package's relationships and the main part's, which are the current part's until
    // another part's are read. The main part is the first Override of a document, a template or a macro-enabled
    // template, in this order, or else the officeDocument target that is of one of these types; a package without
    // one is bad input.
    OpcReader(const ZipPackage& package, SaxDispatcher& sax);

    const std::u16string& MainPartName() const { return mainPartName_; }
    const Part* GetPart(std::u16string_view name) const { return package_.GetPart(name); }
    // The main document's part of this type, or null. A template's glossary is a document of its own with parts of the
    // same types, so a part that the main part relates to, such as its styles, is the one its relationship names; only
    // without one is it the first Override of the type.
    const Part* FindPartOfType(ContentType type) const;
    // The part's content type: the Override that names it, else the Default of its extension.
    std::optional<ContentType> PartFormat(std::u16string_view partName) const;

    // Dispatches the part of this type, if there is one and it has this root.
    void ParsePart(ContentType type, ElementRecord root, Handler children);

    void ReadPartRelationships(std::u16string_view partName);
    // The target of the current part's relationship, as a part name when it is internal. Nothing when there is no such
    // relationship, it has another type or mode, or its target is empty.
    std::optional<std::u16string> FindTarget(std::u16string_view id, RelationshipType type, TargetMode mode) const;

private:
    void ParsePart(const Part* part, ElementRecord root, Handler children);
    void ReadContentTypes();
    void HandleContentTypeEntry();
    std::u16string MainPartByOverride() const;
    std::u16string MainPartByRelationship() const;
    bool MayTypeAMainPartByExtension() const;
    void ReadPackageRelationships();
    bool TryReadPackageRelationships();
    void ReadMainPartRelationships();
    void HandleRelationship();
    std::u16string ResolveRelationshipTarget(const std::u16string& target) const;

    const ZipPackage& package_;
    SaxDispatcher& sax_;
    std::map<ContentType, std::u16string> overrides_;  // the first of each type
    TextMap<ContentType> overridesByName_;             // in lower case
    TextSet overriddenNames_;                          // of whatever type, by OverrideKey
    TextMap<ContentType> defaults_;
    TextMap<ContentType> lowerCaseDefaults_;
    std::u16string declaredRelationshipExtension_;
    std::u16string relationshipExtension_ = u".rels";
    std::u16string mainPartName_;
    std::map<ContentType, std::u16string> mainPartTargets_;  // what the main part's relationships name
    std::u16string directory_;                               // of the current part, with its final slash
    TextMap<RelationshipRecord> relationships_;
    std::map<RelationshipType, std::u16string> firstIdOfType_;  // of the current part's relationships
};

}  // namespace kvdocx
