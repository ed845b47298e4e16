// A package that the export wrote, with its XML in a form that is easy to write in a test:
//
//     EXPECT_THAT(package.Body(), HasSubstr("<w:jc w:val='center'/>"));
//
// That form has no declaration, no indentation and no xmlns attributes, single quotes, and <a/> for an empty element.
// An unsound archive, an XML part that is not well-formed, and asking for what is not there all fail the test.
#pragma once

#include "support/docx_builder.h"

#include <vector>

namespace kvdocx::test {

class ExportedPackage {
public:
    explicit ExportedPackage(std::string_view archive);

    // Names have no leading slash, and are sorted.
    std::vector<std::string> Names() const;
    bool Has(const std::string& name) const { return entries_.contains(name); }
    std::string Raw(const std::string& name) const;
    std::string Xml(const std::string& name) const;

    // The content of w:body, without its closing w:sectPr.
    std::string Body() const;
    std::string Document() const { return Xml(DocxBuilder::MainPart); }
    std::string Styles() const { return Xml("word/styles.xml"); }
    std::string Numbering() const { return Xml("word/numbering.xml"); }

    // Ids go on counting from call to call, so take them from the XML.
    std::string Relationship(const std::string& id, const std::string& source = DocxBuilder::MainPart) const;
    // The name of the part that an internal relationship leads to.
    std::string RelatedPart(const std::string& id, const std::string& source = DocxBuilder::MainPart) const;

private:
    ZipEntries entries_;
};

// These take XML in the form above.

// The elements of that name, tags included; not those inside another of the same name.
std::vector<std::string> Elements(std::string_view xml, const std::string& name);
std::string FirstElement(std::string_view xml, const std::string& name);
// What lies between an element's tags.
std::string Content(std::string_view element);
// The first attribute of that name.
std::string Attribute(std::string_view xml, const std::string& name);
// Everything outside the tags.
std::string TextOf(std::string_view xml);

}  // namespace kvdocx::test
