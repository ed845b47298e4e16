// Makes a package from fragments of XML:
//
//     DocxBuilder("<w:p><w:pPr><w:pStyle w:val='Quote'/></w:pPr></w:p>").Styles("<w:style ...>")
//
// Every root that the builder writes declares the prefixes w, r, wp, a, pic, v, o, w10 and mc.
#pragma once

#include "support/zip.h"

namespace kvdocx::test {

// <name attributes>content</name>
std::string Element(const std::string& name, const std::string& content, const std::string& attributes = {});
// A whole part: the same, with the namespace declarations.
std::string RootElement(const std::string& name, const std::string& content, const std::string& attributes = {});
// A w:r with that text, and with that content of a w:rPr.
std::string TextRun(const std::string& text, const std::string& properties = {});
// A w:p with those runs, and with that content of a w:pPr.
std::string Paragraph(const std::string& runs, const std::string& properties = {});
std::string TextParagraph(const std::string& text, const std::string& properties = {});
// Runs of that many letters x, each after a bookmark of its own, from b<first> on: a marker for each character.
std::string BookmarkedLetters(int count, int first = 0);

class DocxBuilder {
public:
    static inline const std::string MainPart = "word/document.xml";

    // The content of w:body.
    explicit DocxBuilder(const std::string& body = "<w:p/>");

    // Each takes the content of its part's root.
    DocxBuilder& Document(const std::string& content);
    DocxBuilder& Styles(const std::string& content);
    DocxBuilder& Numbering(const std::string& content);
    DocxBuilder& Settings(const std::string& content);
    DocxBuilder& FontTable(const std::string& content);
    DocxBuilder& Theme(const std::string& content);
    DocxBuilder& CoreProperties(const std::string& content);  // with the prefixes cp, dc and dcterms
    DocxBuilder& AppProperties(const std::string& content);
    // The part is word/ID.xml.
    DocxBuilder& Header(const std::string& id, const std::string& content);
    DocxBuilder& Footer(const std::string& id, const std::string& content);

    // The part is word/media/FILE, of the content type that its extension stands for.
    DocxBuilder& Image(const std::string& id, const std::string& file, const std::string& bytes,
                       const std::string& source = MainPart);
    DocxBuilder& OleObject(const std::string& id, const std::string& storage, const std::string& source = MainPart);

    // A type is the last word of an office document's relationship type, such as "hyperlink", or a whole URI.
    // The source "" is the package.
    DocxBuilder& Relationship(const std::string& id, const std::string& type, const std::string& target,
                              const std::string& source = MainPart);
    DocxBuilder& ExternalRelationship(const std::string& id, const std::string& type, const std::string& target,
                                      const std::string& source = MainPart);

    // Adds or replaces any entry, even one that the builder would write itself. A content type gives it an Override.
    DocxBuilder& Part(const std::string& name, const std::string& bytes, const std::string& contentType = {});
    DocxBuilder& DefaultContentType(const std::string& extension, const std::string& contentType);
    // Drops the Override of an entry, which then has the type of its extension's Default.
    DocxBuilder& Untyped(const std::string& name);

    ZipEntries Entries() const;
    std::string Build() const { return Zip(Entries()); }

private:
    DocxBuilder& WordPart(const std::string& id, const std::string& type, const std::string& xml);
    DocxBuilder& Relate(const std::string& source, const std::string& id, const std::string& type,
                        const std::string& target, const std::string& mode);

    ZipEntries parts_;
    std::map<std::string, std::string> overrides_;      // by part name
    std::map<std::string, std::string> defaults_;       // by extension
    std::map<std::string, std::string> relationships_;  // the elements, by the name of their part
};

// "word/_rels/document.xml.rels" for "word/document.xml".
std::string RelationshipsPartOf(const std::string& source);

}  // namespace kvdocx::test
