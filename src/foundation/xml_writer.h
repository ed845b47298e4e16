// Builds an XML document as a tree and saves it as UTF-8, one TAB of indentation for each level.
#pragma once

#include "foundation/utf8_buffer.h"
#include "foundation/vocabulary/names.h"
#include "foundation/vocabulary/namespaces.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kvdocx {

// What an attribute or an element can hold: ASCII, UTF-16, a number, or the name of an enumerated value.
class XmlValue {
public:
    XmlValue(std::string_view ascii) : ascii_(ascii) {}
    XmlValue(const char* ascii) : ascii_(ascii) {}
    XmlValue(const std::string& ascii) : ascii_(ascii) {}
    XmlValue(std::u16string_view text) : text_(text) {}
    XmlValue(const std::u16string& text) : text_(text) {}
    XmlValue(std::integral auto number) : number_(static_cast<int64_t>(number)) {}
    XmlValue(Vocabulary auto value) : ascii_(NameOf(value)) {}

    enum class Place { Attribute, Content };
    void AppendTo(Utf8Buffer& output, Place place) const;

private:
    std::string_view ascii_;
    std::u16string_view text_;
    std::optional<int64_t> number_;
};

class XmlRootNode;

// A handle of one element. Attributes and children may be added to it at any time before the document is saved.
class XmlNode {
public:
    XmlNode(XmlRootNode& document, uint32_t index) : document_(&document), index_(index) {}

    // Without a namespace, the child has this element's.
    XmlNode AddChild(ElementToken token) const;
    XmlNode AddChild(NamespaceId space, ElementToken token) const;
    // A child with one attribute, w:val.
    XmlNode AddValue(ElementToken token, const XmlValue& value) const;

    // Without a namespace, an attribute of WordprocessingML gets its prefix and any other gets none.
    // Setting a name again replaces its value.
    XmlNode SetAttribute(AttributeToken token, const XmlValue& value) const;
    XmlNode SetAttribute(NamespaceId space, AttributeToken token, const XmlValue& value) const;
    void SetText(const XmlValue& text) const;

    void DiscardIfEmpty() const;

private:
    friend class XmlRootNode;

    XmlRootNode* document_;
    uint32_t index_;
};

class XmlRootNode {
public:
    XmlNode CreateRootElement(NamespaceId space, ElementToken token, std::initializer_list<NamespaceId> declared = {});

    // Saves the document up to the end of this element's children, which must be its latest elements, and forgets them.
    // The element may get more children; nothing else may change. The text is valid until the next call.
    std::string_view SaveChildren(XmlNode parent);
    // All that has not been saved. The document is used up.
    std::string_view Save();

private:
    friend class XmlNode;

    static constexpr uint32_t None = 0;  // the root is nobody's child or sibling

    // A piece of characters_.
    struct Span {
        uint32_t start = 0;
        uint32_t end = 0;
    };

    struct Element {
        NamespaceId space;
        ElementToken token;
        uint32_t firstChild = None;
        uint32_t lastChild = None;
        uint32_t nextSibling = None;
        Span attributes;
        Span text;
        bool discarded = false;
    };

    // An element whose start tag has been saved.
    struct OpenElement {
        uint32_t index;
        uint32_t nextChild;
        uint32_t declared;
        bool endsInChild = false;
    };

    std::string_view View(Span span) const { return characters_.View().substr(span.start, span.end - span.start); }
    void SetAttribute(Element& element, std::string_view prefix, std::string_view name, const XmlValue& value);
    void MoveAttributesToEnd(Span& span, std::string_view earlier, std::string_view prefix, std::string_view name,
                             const XmlValue& value);
    void SaveUpToEndOf(std::optional<uint32_t> last);
    void SaveNextChild();
    void SaveStart(uint32_t index, uint32_t declared);
    void SaveEnd();
    void Indent();

    std::vector<Element> elements_;
    Utf8Buffer characters_;        // attributes and texts, already as they are saved
    uint32_t declaredAtRoot_ = 0;  // one bit for each namespace
    std::vector<OpenElement> open_;
    Utf8Buffer output_;
};

}  // namespace kvdocx
