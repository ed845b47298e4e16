/*
 * Creates the parts of the package together with the relationships that lead to them. The main
 * part exists from construction on and is related from the package root, as are the two property
 * parts; what CreatePart adds is related from the main part, and its id is returned for use there.
 */
#include "export/document_parts.h"

#include "foundation/numbers.h"
#include "platform/module.h"

namespace kvdocx {

DocumentParts::DocumentParts()
    : mainPart_(CreatePackagePart(u"/word/document.xml", ContentType::Document, RelationshipType::OfficeDocument))
{
}

ExportPart& DocumentParts::CreatePackagePart(std::u16string name, ContentType type, RelationshipType relationship)
{
    // The relationship copies the name before the next line moves it away.
    package_.Root().AddRelationship({relationship, name});
    return package_.AddPart(std::move(name), type);
}

DocumentParts::NewPart DocumentParts::CreatePart(std::u16string name, ContentType type, RelationshipType relationship)
{
    const uint32_t id = mainPart_.AddRelationship({relationship, name});
    return {package_.AddPart(std::move(name), type), id};
}

void DocumentParts::WriteCoreProperties(std::u16string_view title)
{
    using enum NamespaceId;
    CreatePackagePart(u"/docProps/core.xml", ContentType::CoreProperties, RelationshipType::CoreProperties)
        .document
        .CreateRootElement(CoreProperties, ElementToken::coreProperties,
                           {DublinCore, DcmiTerms, DcmiType, SchemaInstance})
        .AddChild(DublinCore, ElementToken::title)
        .SetText(title);
}

void DocumentParts::WriteAppProperties()
{
    const std::string version = platform::VersionText();
    // Without a version text a fixed name is written, so the element is not empty.
    CreatePackagePart(u"/docProps/app.xml", ContentType::ExtendedProperties, RelationshipType::ExtendedProperties)
        .document
        .CreateRootElement(NamespaceId::ExtendedProperties, ElementToken::Properties, {NamespaceId::VariantTypes})
        .AddChild(ElementToken::Application)
        .SetText(version.empty() ? "KV_DOX" : version.c_str());
}

XmlNode CreateStoryRoot(ExportPart& part, ElementToken token)
{
    using enum NamespaceId;
    // Declared at the root, these namespaces serve the drawings and shapes anywhere in the story.
    return part.document.CreateRootElement(Wordprocessing, token,
                                           {Relationships, WordprocessingDrawing, Vml, Office, OfficeWord});
}

std::u16string PartNumber(size_t number)
{
    constexpr size_t Digits = 4;
    return FormatInteger(static_cast<int64_t>(number), Digits);
}

}  // namespace kvdocx
