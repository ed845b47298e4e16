/*
 * Unzips an exported package, checks that its XML parts are well-formed, and lets tests pick out
 * elements, attributes and text. Parts are first rewritten by PlainForm into one uniform spelling,
 * and the functions that take XML rely on it: they search the string for tags and quotes and do
 * not parse. XML passed to them from elsewhere must be spelled the same way.
 */
#include "support/exported_package.h"

#include "support/binary.h"

#include <expat.h>
#include <memory>

namespace kvdocx::test {
namespace {

using Parser = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

void Parse(const Parser& parser, const std::string& name, const std::string& xml)
{
    // The whole part is passed as the final piece, so an element left open is an error too.
    if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), true) != XML_STATUS_OK)
        Require(false, name + " is not well-formed: " + XML_ErrorString(XML_GetErrorCode(parser.get())));
}

// Expat hands over decoded text, which is escaped again so that < and > occur in the result only
// as the ends of a tag. An apostrophe matters only in attributes, which are written in single
// quotes.
std::string Escaped(std::string_view text, bool inAttribute)
{
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '\'': escaped += inAttribute ? "&apos;" : "'"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

// Expat calls the handlers with a pointer to the form. Text may arrive in several pieces, so it is
// gathered in text_ until the next tag flushes it.
class PlainForm {
public:
    static std::string Of(const std::string& name, const std::string& xml)
    {
        PlainForm form;
        // This parser does not process namespaces, so names keep their prefixes, as in w:p.
        const Parser parser(XML_ParserCreate(nullptr), XML_ParserFree);
        XML_SetUserData(parser.get(), &form);
        XML_SetElementHandler(
            parser.get(),
            [](void* self, const char* tag, const char** attributes) { From(self).Start(tag, attributes); },
            [](void* self, const char* tag) { From(self).End(tag); });
        XML_SetCharacterDataHandler(
            parser.get(), [](void* self, const char* text, int size) { From(self).text_.append(text, size); });
        Parse(parser, name, xml);
        return form.xml_;
    }

private:
    static PlainForm& From(void* self) { return *static_cast<PlainForm*>(self); }

    void Start(const std::string& tag, const char** attributes)
    {
        FlushText();
        xml_ += "<" + tag;
        // Names and values alternate, and a null pointer ends the list. Namespace declarations are
        // left out.
        for (; *attributes; attributes += 2) {
            if (const std::string name = attributes[0]; !name.starts_with("xmlns"))
                xml_ += " " + name + "='" + Escaped(attributes[1], true) + "'";
        }
        xml_ += ">";
        afterStartTag_ = xml_.size();
    }

    void End(const std::string& tag)
    {
        FlushText();
        // If nothing was added since the start tag, <w:p> becomes <w:p/>. The added slash makes
        // xml_ longer than afterStartTag_, so the parent is not taken for empty in its turn.
        if (xml_.size() == afterStartTag_)
            xml_.insert(xml_.size() - 1, "/");
        else
            xml_ += "</" + tag + ">";
    }

    void FlushText()
    {
        // Only line breaks and tabs that start with a line break count as indentation. Text made
        // of spaces is kept.
        const bool isIndentation = text_.starts_with('\n') && text_.find_first_not_of("\n\t") == text_.npos;
        if (!isIndentation)
            xml_ += Escaped(text_, false);
        text_.clear();
    }

    std::string xml_;
    std::string text_;
    size_t afterStartTag_ = 0;
};

// The size of the element that the XML starts with.
size_t ElementSize(std::string_view xml)
{
    size_t end = 0;
    int depth = 0;
    do {
        const size_t start = xml.find('<', end);
        Require(start != xml.npos, "an element does not end");
        end = xml.find('>', start) + 1;
        // A closing tag counts -1, an opening tag 1 and an empty element 0. For <a><b/></a> the
        // depth goes 1, 1, 0, and the size is 11.
        depth += xml[start + 1] == '/' ? -1 : xml[end - 2] != '/';
    } while (depth != 0);
    return end;
}

}  // namespace

ExportedPackage::ExportedPackage(std::string_view archive) : entries_(Unzip(archive))
{
    for (const auto& [name, bytes] : entries_) {
        // A parser that processes namespaces also rejects a prefix that is not declared. Other
        // entries, such as pictures, are not parsed.
        if (name.ends_with(".xml") || name.ends_with(".rels"))
            Parse(Parser(XML_ParserCreateNS(nullptr, ' '), XML_ParserFree), name, bytes);
    }
}

std::vector<std::string> ExportedPackage::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : entries_)
        names.push_back(name);
    return names;
}

std::string ExportedPackage::Raw(const std::string& name) const
{
    Require(Has(name), "the package has no " + name);
    return entries_.at(name);
}

std::string ExportedPackage::Xml(const std::string& name) const
{
    return PlainForm::Of(name, Raw(name));
}

std::string ExportedPackage::Body() const
{
    const std::string body = Content(FirstElement(Document(), "w:body"));
    const size_t section = body.rfind("<w:sectPr");
    // The last w:sectPr is dropped only if it reaches the end of the body. One within a paragraph
    // is followed by closing tags and stays.
    const bool closesBody = section != body.npos && section + ElementSize(body.substr(section)) == body.size();
    return closesBody ? body.substr(0, section) : body;
}

std::string ExportedPackage::Relationship(const std::string& id, const std::string& source) const
{
    for (const std::string& element : Elements(Xml(RelationshipsPartOf(source)), "Relationship")) {
        if (Attribute(element, "Id") == id)
            return element;
    }
    throw std::runtime_error(source + " has no relationship " + id);
}

std::string ExportedPackage::RelatedPart(const std::string& id, const std::string& source) const
{
    const std::string target = Attribute(Relationship(id, source), "Target");
    // A target with a leading slash counts from the root of the package. Otherwise it is put after
    // the folder of the source: media/a.png from word/document.xml gives word/media/a.png. Steps
    // up by ../ are not resolved.
    return target.starts_with('/') ? target.substr(1) : source.substr(0, source.rfind('/') + 1) + target;
}

std::vector<std::string> Elements(std::string_view xml, const std::string& name)
{
    std::vector<std::string> elements;
    const std::string opening = "<" + name;
    for (size_t start = 0; (start = xml.find(opening)) != xml.npos;) {
        xml.remove_prefix(start);
        // The name has to end where the search string does: for w:p, the tag <w:pPr> is passed
        // over.
        const bool wholeName = xml.find_first_of(" />") == opening.size();
        // A found element is skipped as a whole, so one of the same name nested in it is not
        // listed separately.
        xml.remove_prefix(wholeName ? elements.emplace_back(xml.substr(0, ElementSize(xml))).size() : opening.size());
    }
    return elements;
}

std::string FirstElement(std::string_view xml, const std::string& name)
{
    const std::vector<std::string> elements = Elements(xml, name);
    Require(!elements.empty(), "there is no " + name + " in " + std::string(xml));
    return elements.front();
}

std::string Content(std::string_view element)
{
    const size_t start = element.find('>') + 1;
    // An empty element such as <w:p/> ends with its first >, so it has no content.
    return start == element.size() ? "" : std::string(element.substr(start, element.rfind('<') - start));
}

std::string Attribute(std::string_view xml, const std::string& name)
{
    // The space before the name keeps Id from matching the end of a longer name. The first match
    // counts, even if it is in a nested element, and the value stays escaped.
    const std::string opening = " " + name + "='";
    const size_t start = xml.find(opening);
    Require(start != xml.npos, "there is no " + name + " in " + std::string(xml));
    xml.remove_prefix(start + opening.size());
    return std::string(xml.substr(0, xml.find('\'')));
}

std::string TextOf(std::string_view xml)
{
    // The text of all nested elements is joined without a separator, and entities such as &amp;
    // stay as they are.
    std::string text;
    bool inTag = false;
    for (const char character : xml) {
        if (character == '<' || character == '>')
            inTag = character == '<';
        else if (!inTag)
            text += character;
    }
    return text;
}

}  // namespace kvdocx::test
