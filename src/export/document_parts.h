// The package being written, with its main part and the relationships that lead to the other parts.
#pragma once

#include "package/export_package.h"

namespace kvdocx {

class DocumentParts {
public:
    struct NewPart {
        ExportPart& part;
        uint32_t relationshipId;
    };

    DocumentParts();

    ExportPackage& Package() { return package_; }
    ExportPart& MainPart() { return mainPart_; }

    // Related from the main part.
    NewPart CreatePart(std::u16string name, ContentType type, RelationshipType relationship);
    void WriteCoreProperties(std::u16string_view title);
    void WriteAppProperties();

private:
    ExportPart& CreatePackagePart(std::u16string name, ContentType type, RelationshipType relationship);

    ExportPackage package_;
    ExportPart& mainPart_;
};

// The root of a part that holds a story.
XmlNode CreateStoryRoot(ExportPart& part, ElementToken token);
// As it stands in the name of a part.
std::u16string PartNumber(size_t number);

}  // namespace kvdocx
