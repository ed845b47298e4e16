/*
 * Gathers the parts, content types and relationships of a package in maps, and turns them into zip
 * entries on request. The methods that add a part wrap the caller's fragment in its root element,
 * store the bytes, and record the relationship that leads to the part. Nothing is put together
 * before Entries, so parts can be added in any order. A part stored again under the same name
 * replaces the earlier one, whereas relationships accumulate.
 */
#include "support/docx_builder.h"

namespace kvdocx::test {
namespace {

const std::string Schemas = "http://schemas.openxmlformats.org/";
const std::string OfficeType = "application/vnd.openxmlformats-officedocument.";
const std::string PackageType = "application/vnd.openxmlformats-package.";

// RootElement declares all of these on each root, and Relate builds relationship types from the
// entry for r. The table is initialized from Schemas, so it has to stay below it.
const std::map<std::string, std::string> Namespaces = {
    {"w", Schemas + "wordprocessingml/2006/main"},
    {"r", Schemas + "officeDocument/2006/relationships"},
    {"wp", Schemas + "drawingml/2006/wordprocessingDrawing"},
    {"a", Schemas + "drawingml/2006/main"},
    {"pic", Schemas + "drawingml/2006/picture"},
    {"mc", Schemas + "markup-compatibility/2006"},
    {"cp", Schemas + "package/2006/metadata/core-properties"},
    {"dc", "http://purl.org/dc/elements/1.1/"},
    {"dcterms", "http://purl.org/dc/terms/"},
    {"v", "urn:schemas-microsoft-com:vml"},
    {"o", "urn:schemas-microsoft-com:office:office"},
    {"w10", "urn:schemas-microsoft-com:office:word"},
};

// The keys are matched exactly: an extension in capitals is not found, and Image then adds no
// Default for it.
const std::map<std::string, std::string> ImageTypes = {
    {"png", "image/png"},  {"jpg", "image/jpeg"},  {"jpeg", "image/jpeg"}, {"gif", "image/gif"},
    {"tif", "image/tiff"}, {"bmp", "image/x-bmp"}, {"emf", "image/x-emf"}, {"wmf", "image/x-wmf"},
};

// The leading space lets results be strung together and put straight after other attributes. The
// value is not escaped, so it must not hold a double quote, a bare & or a <.
std::string Quoted(const std::string& name, const std::string& value)
{
    return " " + name + "=\"" + value + "\"";
}

// Without content there is no element at all, so a plain run or paragraph has no empty w:rPr or
// w:pPr.
std::string Properties(const std::string& name, const std::string& content)
{
    return content.empty() ? "" : Element(name, content);
}

}  // namespace

std::string Element(const std::string& name, const std::string& content, const std::string& attributes)
{
    // Nothing is escaped, which is what lets calls be nested. Empty content still gives two tags,
    // as in <w:p></w:p>.
    return "<" + name + (attributes.empty() ? "" : " " + attributes) + ">" + content + "</" + name + ">";
}

std::string RootElement(const std::string& name, const std::string& content, const std::string& attributes)
{
    // The caller's attributes must not declare one of these prefixes again, since a repeated
    // attribute is not well-formed XML.
    std::string all = attributes;
    for (const auto& [prefix, uri] : Namespaces)
        all += Quoted("xmlns:" + prefix, uri);
    return Element(name, content, all);
}

std::string TextRun(const std::string& text, const std::string& properties)
{
    // The attribute keeps spaces at either end of the text. The text is taken as XML, so the
    // caller writes &amp; for an ampersand.
    return Element("w:r", Properties("w:rPr", properties) + Element("w:t", text, "xml:space='preserve'"));
}

std::string Paragraph(const std::string& runs, const std::string& properties)
{
    return Element("w:p", Properties("w:pPr", properties) + runs);
}

std::string TextParagraph(const std::string& text, const std::string& properties)
{
    return Paragraph(TextRun(text), properties);
}

// Written out, since a test may need tens of thousands.
std::string BookmarkedLetters(int count, int first)
{
    std::string xml;
    // With count 2 and first 5 the ids are 5 and 6 and the names b5 and b6. A second call for the
    // same document needs a first beyond the range already used.
    for (int id = first; id < first + count; ++id) {
        const std::string number = std::to_string(id);
        xml.append("<w:bookmarkStart w:id='").append(number).append("' w:name='b").append(number);
        xml.append("'/><w:r><w:t>x</w:t></w:r>");
    }
    return xml;
}

std::string RelationshipsPartOf(const std::string& source)
{
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole source is the
    // file name. The source "" thus becomes _rels/.rels, the relationships of the package itself.
    const size_t file = source.rfind('/') + 1;
    return source.substr(0, file) + "_rels/" + source.substr(file) + ".rels";
}

DocxBuilder::DocxBuilder(const std::string& body)
{
    DefaultContentType("rels", PackageType + "relationships+xml");
    Relationship("main", "officeDocument", MainPart, "");
    // A later call of Document replaces this part. The relationship to it is made only here, so it
    // is not repeated.
    Document(Element("w:body", body));
}

DocxBuilder& DocxBuilder::Document(const std::string& content)
{
    // The content includes w:body, unlike the constructor's argument, so elements beside the body
    // can be given.
    return Part(MainPart, RootElement("w:document", content), OfficeType + "wordprocessingml.document.main+xml");
}

DocxBuilder& DocxBuilder::Styles(const std::string& content)
{
    return WordPart("styles", "styles", RootElement("w:styles", content));
}

DocxBuilder& DocxBuilder::Numbering(const std::string& content)
{
    return WordPart("numbering", "numbering", RootElement("w:numbering", content));
}

DocxBuilder& DocxBuilder::Settings(const std::string& content)
{
    return WordPart("settings", "settings", RootElement("w:settings", content));
}

DocxBuilder& DocxBuilder::FontTable(const std::string& content)
{
    return WordPart("fontTable", "fontTable", RootElement("w:fonts", content));
}

DocxBuilder& DocxBuilder::Theme(const std::string& content)
{
    // The target is relative to word/, the folder of the main part, while the name of the part
    // counts from the root of the package.
    Relationship("theme", "theme", "theme/theme1.xml");
    return Part("word/theme/theme1.xml", RootElement("a:theme", content), OfficeType + "theme+xml");
}

DocxBuilder& DocxBuilder::CoreProperties(const std::string& content)
{
    const std::string name = "docProps/core.xml";
    // This type does not lie under the office document's relationships, so it is given as a whole
    // URI, which Relate leaves as it is.
    Relationship("core", Schemas + "package/2006/relationships/metadata/core-properties", name, "");
    return Part(name, RootElement("cp:coreProperties", content), PackageType + "core-properties+xml");
}

DocxBuilder& DocxBuilder::AppProperties(const std::string& content)
{
    const std::string name = "docProps/app.xml";
    // The elements of this part have no prefix, so the root declares a default namespace and is
    // not made by RootElement.
    const std::string declaration = Quoted("xmlns", Schemas + "officeDocument/2006/extended-properties");
    Relationship("app", "extended-properties", name, "");
    return Part(name, Element("Properties", content, declaration), OfficeType + "extended-properties+xml");
}

DocxBuilder& DocxBuilder::Header(const std::string& id, const std::string& content)
{
    // The id is both the relationship's id and the file name: "top" gives word/top.xml, which is
    // then the source for relationships of the header's own. The body still needs a
    // w:headerReference with that id.
    return WordPart(id, "header", RootElement("w:hdr", content));
}

DocxBuilder& DocxBuilder::Footer(const std::string& id, const std::string& content)
{
    return WordPart(id, "footer", RootElement("w:ftr", content));
}

DocxBuilder& DocxBuilder::Image(const std::string& id, const std::string& file, const std::string& bytes,
                                const std::string& source)
{
    // The extension is what follows the last dot, or the whole name if there is none.
    if (const auto type = ImageTypes.find(file.substr(file.rfind('.') + 1)); type != ImageTypes.end())
        DefaultContentType(type->first, type->second);
    // The target is resolved against the folder of the source, so the source has to lie in word/
    // as well. Calls with the same file but different sources share one part.
    return Relationship(id, "image", "media/" + file, source).Part("word/media/" + file, bytes);
}

DocxBuilder& DocxBuilder::OleObject(const std::string& id, const std::string& storage, const std::string& source)
{
    const std::string target = "embeddings/" + id + ".bin";
    DefaultContentType("bin", OfficeType + "oleObject");
    return Relationship(id, "oleObject", target, source).Part("word/" + target, storage);
}

DocxBuilder& DocxBuilder::Relationship(const std::string& id, const std::string& type, const std::string& target,
                                       const std::string& source)
{
    return Relate(source, id, type, target, "");
}

DocxBuilder& DocxBuilder::ExternalRelationship(const std::string& id, const std::string& type,
                                               const std::string& target, const std::string& source)
{
    return Relate(source, id, type, target, Quoted("TargetMode", "External"));
}

DocxBuilder& DocxBuilder::Part(const std::string& name, const std::string& bytes, const std::string& contentType)
{
    // Without a content type an earlier Override stays: replacing word/styles.xml after Styles
    // keeps its type.
    parts_[name] = bytes;
    if (!contentType.empty())
        overrides_[name] = contentType;
    return *this;
}

DocxBuilder& DocxBuilder::DefaultContentType(const std::string& extension, const std::string& contentType)
{
    defaults_[extension] = contentType;
    return *this;
}

DocxBuilder& DocxBuilder::Untyped(const std::string& name)
{
    overrides_.erase(name);
    return *this;
}

ZipEntries DocxBuilder::Entries() const
{
    std::string types;
    for (const auto& [extension, type] : defaults_)
        types += Element("Default", "", Quoted("Extension", extension) + Quoted("ContentType", type));
    // A PartName starts with a slash, which the name of the zip entry lacks.
    for (const auto& [name, type] : overrides_)
        types += Element("Override", "", Quoted("PartName", "/" + name) + Quoted("ContentType", type));

    // Since emplace leaves an existing entry alone, a content type list or relationships part that
    // was added through Part wins over the generated one.
    ZipEntries entries = parts_;
    const std::string package = Schemas + "package/2006/";
    entries.emplace("[Content_Types].xml", Element("Types", types, Quoted("xmlns", package + "content-types")));
    for (const auto& [name, elements] : relationships_)
        entries.emplace(name, Element("Relationships", elements, Quoted("xmlns", package + "relationships")));
    return entries;
}

DocxBuilder& DocxBuilder::WordPart(const std::string& id, const std::string& type, const std::string& xml)
{
    // The word in type serves twice: "header" ends the relationship type and also gives the
    // content type wordprocessingml.header+xml.
    Relationship(id, type, id + ".xml");
    return Part("word/" + id + ".xml", xml, OfficeType + "wordprocessingml." + type + "+xml");
}

DocxBuilder& DocxBuilder::Relate(const std::string& source, const std::string& id, const std::string& type,
                                 const std::string& target, const std::string& mode)
{
    // A colon marks a whole URI. A single word such as "hyperlink" is put after the namespace of r
    // and a slash.
    const std::string uri = type.find(':') == std::string::npos ? Namespaces.at("r") + "/" + type : type;
    // Elements are appended, never replaced, so an id may be used once for each source. The same
    // id under another source is a different relationship.
    relationships_[RelationshipsPartOf(source)] +=
        Element("Relationship", "", Quoted("Id", id) + Quoted("Type", uri) + Quoted("Target", target) + mode);
    return *this;
}

}  // namespace kvdocx::test
