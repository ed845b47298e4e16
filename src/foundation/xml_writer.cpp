#include "foundation/xml_writer.h"

#include "foundation/encodings.h"
#include "foundation/narrow.h"

#include <charconv>

namespace kvdocx {
namespace {

constexpr std::string_view Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr size_t MaxIndentation = 254;

uint32_t BitOf(NamespaceId space)
{
    return 1U << static_cast<int>(space);
}

void AppendEscaped(std::string& output, char32_t character, XmlValue::Place place)
{
    const bool inAttribute = place == XmlValue::Place::Attribute;
    switch (character) {
    case U'<': output += "&lt;"; break;
    case U'>': output += "&gt;"; break;
    case U'&': output += "&amp;"; break;
    case U'"': output += inAttribute ? "&quot;" : "\""; break;
    case U'\t': output += inAttribute ? "&#9;" : "\t"; break;
    case U'\n': output += inAttribute ? "&#10;" : "\n"; break;
    case U'\r': output += "&#13;"; break;
    case U'\xFFFE':
    case U'\xFFFF': AppendUtf8(output, ReplacementCharacter); break;
    default:
        if (character >= U' ')
            AppendUtf8(output, character);
    }
}

bool IsWrittenAsItIs(char16_t c)
{
    return c >= u' ' && c <= u'~' && c != u'<' && c != u'>' && c != u'&' && c != u'"';
}

void AppendName(std::string& output, std::string_view prefix, std::string_view name)
{
    if (!prefix.empty()) {
        output += prefix;
        output += ':';
    }
    output += name;
}

// The attribute that starts with this opening, such as  name=" , among those already written; empty when there is none.
// A value holds no quotes, but it may well end like an opening.
std::string_view FindWrittenAttribute(std::string_view attributes, std::string_view opening)
{
    while (!attributes.empty()) {
        const size_t length = attributes.find('"', attributes.find('"') + 1) + 1;
        if (attributes.starts_with(opening))
            return attributes.substr(0, length);
        attributes.remove_prefix(length);
    }
    return {};
}

}  // namespace

void XmlValue::AppendTo(std::string& output, Place place) const
{
    if (number_) {
        char digits[std::numeric_limits<int64_t>::digits10 + 2];
        output.append(digits, std::to_chars(std::begin(digits), std::end(digits), *number_).ptr);
    }
    output += ascii_;
    for (std::u16string_view rest = text_; !rest.empty();) {
        if (IsWrittenAsItIs(rest.front())) {
            output += static_cast<char>(rest.front());
            rest.remove_prefix(1);
        } else {
            AppendEscaped(output, TakeCodePoint(rest), place);
        }
    }
}

XmlNode XmlNode::AddChild(ElementToken token) const
{
    return AddChild(document_->elements_[index_].space, token);
}

XmlNode XmlNode::AddChild(NamespaceId space, ElementToken token) const
{
    auto& elements = document_->elements_;
    const auto child = static_cast<uint32_t>(elements.size());
    CheckedSize(uint64_t{child} * sizeof(XmlRootNode::Element));
    elements.push_back({space, token});
    auto& parent = elements[index_];
    (parent.lastChild == XmlRootNode::None ? parent.firstChild : elements[parent.lastChild].nextSibling) = child;
    parent.lastChild = child;
    return {*document_, child};
}

XmlNode XmlNode::AddValue(ElementToken token, const XmlValue& value) const
{
    return AddChild(token).SetAttribute(AttributeToken::val, value);
}

XmlNode XmlNode::SetAttribute(AttributeToken token, const XmlValue& value) const
{
    auto& element = document_->elements_[index_];
    const bool prefixed = element.space == NamespaceId::Wordprocessing;
    document_->SetAttribute(element, prefixed ? PrefixOf(element.space) : "", NameOf(token), value);
    return *this;
}

XmlNode XmlNode::SetAttribute(NamespaceId space, AttributeToken token, const XmlValue& value) const
{
    document_->SetAttribute(document_->elements_[index_], PrefixOf(space), NameOf(token), value);
    return *this;
}

void XmlNode::SetText(const XmlValue& text) const
{
    std::string& characters = document_->characters_;
    const uint32_t start = CheckedSize(characters.size());
    text.AppendTo(characters, XmlValue::Place::Content);
    document_->elements_[index_].text = {start, CheckedSize(characters.size())};
}

void XmlNode::DiscardIfEmpty() const
{
    auto& elements = document_->elements_;
    uint32_t child = elements[index_].firstChild;
    while (child != XmlRootNode::None && elements[child].discarded)
        child = elements[child].nextSibling;
    elements[index_].discarded = index_ != 0 && child == XmlRootNode::None;
}

XmlNode XmlRootNode::CreateRootElement(NamespaceId space, ElementToken token,
                                       std::initializer_list<NamespaceId> declared)
{
    elements_ = {{space, token}};
    for (const NamespaceId other : declared) {
        SetAttribute(elements_.front(), "xmlns", PrefixOf(other), other);
        declaredAtRoot_ |= BitOf(other);
    }
    return {*this, 0};
}

void XmlRootNode::SetAttribute(Element& element, std::string_view prefix, std::string_view name, const XmlValue& value)
{
    // An element's attributes are one span, which can grow only at the end of the characters.
    Span& span = element.attributes;
    if (span.end != characters_.size()) {
        const uint32_t start = CheckedSize(characters_.size());
        characters_.append(characters_, span.start, span.end - span.start);
        span = {start, CheckedSize(characters_.size())};
    }

    characters_ += ' ';
    AppendName(characters_, prefix, name);
    characters_ += "=\"";
    const size_t openingLength = characters_.size() - span.end;
    value.AppendTo(characters_, XmlValue::Place::Attribute);
    characters_ += '"';

    const std::string_view opening = std::string_view(characters_).substr(span.end, openingLength);
    if (const std::string_view earlier = FindWrittenAttribute(View(span), opening); !earlier.empty()) {
        const std::string replacement = characters_.substr(span.end);
        const auto start = static_cast<size_t>(earlier.data() - characters_.data());
        characters_.resize(span.end);
        characters_.replace(start, earlier.size(), replacement);
    }
    span.end = CheckedSize(characters_.size());
}

class XmlRootNode::Serialiser {
public:
    explicit Serialiser(const XmlRootNode& document) : document_(document) {}

    std::string Write()
    {
        constexpr size_t TypicalMarkup = 32;
        output_.reserve(
            CheckedSize(document_.characters_.size() + uint64_t{TypicalMarkup} * document_.elements_.size()));
        output_ += Declaration;
        Open(document_.elements_.front(), document_.declaredAtRoot_);
        while (!open_.empty()) {
            OpenElement& parent = open_.back();
            if (parent.nextChild == None) {
                Close();
                continue;
            }
            const Element& child = document_.elements_[parent.nextChild];
            parent.nextChild = child.nextSibling;
            if (!child.discarded) {
                Indent(open_.size());
                Open(child, parent.declared);
            }
        }
        return std::move(output_);
    }

private:
    struct OpenElement {
        const Element* element;
        uint32_t nextChild;
        uint32_t declared;
    };

    void Open(const Element& element, uint32_t declared)
    {
        output_ += '<';
        AppendName(output_, PrefixOf(element.space), NameOf(element.token));
        if ((declared & BitOf(element.space)) == 0)
            DeclareNamespace(element.space);
        output_ += document_.View(element.attributes);

        const std::string_view text = document_.View(element.text);
        if (text.empty() && element.firstChild == None) {
            output_ += "/>";
            return;
        }
        output_ += '>';
        output_ += text;
        open_.push_back({&element, element.firstChild, declared | BitOf(element.space)});
    }

    void DeclareNamespace(NamespaceId space)
    {
        output_ += PrefixOf(space).empty() ? " xmlns" : " xmlns:";
        output_ += PrefixOf(space);
        output_ += "=\"";
        output_ += NameOf(space);
        output_ += '"';
    }

    void Close()
    {
        const Element& element = *open_.back().element;
        open_.pop_back();
        if (element.lastChild != None && !document_.elements_[element.lastChild].discarded)
            Indent(open_.size());
        output_ += "</";
        AppendName(output_, PrefixOf(element.space), NameOf(element.token));
        output_ += '>';
        CheckedSize(output_.size());
    }

    void Indent(size_t depth)
    {
        output_ += '\n';
        output_.append(std::min(depth, MaxIndentation), '\t');
    }

    const XmlRootNode& document_;
    std::string output_;
    std::vector<OpenElement> open_;
};

std::string XmlRootNode::Save() const
{
    return Serialiser(*this).Write();
}

}  // namespace kvdocx
