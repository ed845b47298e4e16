/*
 * Builds a document as a flat list of elements linked by index, with attributes and text kept
 * already escaped in one character buffer, and writes it out as indented UTF-8. XmlNode is a light
 * handle of document and index through which the tree is filled. Save writes everything, while
 * SaveChildren writes the finished part below one element and drops it from memory. The stack
 * open_ lasts from one such call to the next, so the pieces of output join into one document.
 */
#include "foundation/xml_writer.h"

#include "foundation/encodings.h"
#include "foundation/narrow.h"
#include "foundation/text.h"

#include <array>
#include <charconv>
#include <limits>

namespace kvdocx {
namespace {

constexpr std::string_view Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr size_t MaxIndentation = 254;

// One bit for each namespace, in the words that say which are declared.
static_assert(std::size(NamespaceTable) <= std::numeric_limits<uint32_t>::digits);

// A line break and the most tabs that can follow it, so that a line starts with one copy.
constexpr auto LineStarts = [] {
    std::array<char, 1 + MaxIndentation> text{};
    text.fill('\t');
    text.front() = '\n';
    return text;
}();

// Only for identifiers from the table: a shift by a negative one is undefined.
uint32_t BitOf(NamespaceId space)
{
    return 1U << static_cast<int>(space);
}

void AppendEscaped(Utf8Buffer& output, char32_t character, XmlValue::Place place)
{
    // In an attribute a parser turns a plain tab or line break into a space, so these are written
    // as references. A plain carriage return would be read as a line break in content too, so it
    // is a reference in both places.
    const bool inAttribute = place == XmlValue::Place::Attribute;
    switch (character) {
    case U'<': output.Append("&lt;"); break;
    case U'>': output.Append("&gt;"); break;
    case U'&': output.Append("&amp;"); break;
    case U'"': output.Append(inAttribute ? "&quot;" : "\""); break;
    case U'\t': output.Append(inAttribute ? "&#9;" : "\t"); break;
    case U'\n': output.Append(inAttribute ? "&#10;" : "\n"); break;
    case U'\r': output.Append("&#13;"); break;
    // XML 1.0 allows neither of these characters, nor the control characters that the default case
    // drops.
    case U'\xFFFE':
    case U'\xFFFF': output.AppendCodePoint(ReplacementCharacter); break;
    default:
        if (character >= U' ')
            output.AppendCodePoint(character);
    }
}

bool IsWrittenAsItIs(char16_t c)
{
    return c >= u' ' && c <= u'~' && c != u'<' && c != u'>' && c != u'&' && c != u'"';
}

void AppendName(Utf8Buffer& output, std::string_view prefix, std::string_view name)
{
    if (!prefix.empty()) {
        output.Append(prefix);
        output.Append(':');
    }
    output.Append(name);
}

void AppendAttribute(Utf8Buffer& output, std::string_view prefix, std::string_view name, const XmlValue& value)
{
    output.Append(' ');
    AppendName(output, prefix, name);
    output.Append("=\"");
    // Quotes within the value come out as &quot;, so the next plain quote is the closing one.
    // FindWrittenAttribute depends on that.
    value.AppendTo(output, XmlValue::Place::Attribute);
    output.Append('"');
}

bool IsNamed(std::string_view written, std::string_view prefix, std::string_view name)
{
    if (prefix.empty())
        return written == name;
    // The comparison of sizes comes first and keeps the index in range. For "w:val" it is 1 + 1 +
    // 3 = 5, with the colon at 1.
    return written.size() == prefix.size() + 1 + name.size() && written[prefix.size()] == ':' &&
           written.starts_with(prefix) && written.ends_with(name);
}

// The attribute of this name among those already written, from its blank to its closing quote; empty when there is
// none. A name ends at the first '=', since only a value can hold one.
std::string_view FindWrittenAttribute(std::string_view attributes, std::string_view prefix, std::string_view name)
{
    while (!attributes.empty()) {
        const size_t equals = attributes.find('=');
        // In ' w:val="1" w:x="2"' the first '=' is at 6 and its opening quote at 7, so the search
        // starts at 8, finds the closing quote at 9 and takes 10 characters. An empty value works
        // too, as its closing quote is at 8.
        const std::string_view attribute = attributes.substr(0, attributes.find('"', equals + 2) + 1);
        if (IsNamed(attributes.substr(1, equals - 1), prefix, name))
            return attribute;
        attributes.remove_prefix(attribute.size());
    }
    return {};
}

}  // namespace

void XmlValue::AppendTo(Utf8Buffer& output, Place place) const
{
    if (number_) {
        // digits10 is 18, but the longest number, -9223372036854775808, has 19 digits and a sign,
        // which makes 20.
        char digits[std::numeric_limits<int64_t>::digits10 + 2];
        output.Append({digits, std::to_chars(std::begin(digits), std::end(digits), *number_).ptr});
    }
    // Goes out without escaping, so it must not hold characters that need it.
    output.Append(ascii_);
    // Takes turns between a run of plain ASCII, copied at once, and a single code point that may
    // need escaping or more than one byte.
    for (std::u16string_view rest = text_; !rest.empty();) {
        output.AppendAscii(TakeWhile(rest, IsWrittenAsItIs));
        if (!rest.empty())
            AppendEscaped(output, TakeCodePoint(rest), place);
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
    // Taken only after push_back, which may move the elements and would leave an earlier reference
    // dangling. Links and handles are indices for the same reason.
    auto& parent = elements[index_];
    (parent.lastChild == XmlRootNode::None ? parent.firstChild : elements[parent.lastChild].nextSibling) = child;
    parent.lastChild = child;
    return {*document_, child};
}

XmlNode XmlNode::AddValue(ElementToken token, const XmlValue& value) const
{
    // SetAttribute returns the node it was called on, so the caller gets the new child and not the
    // parent.
    return AddChild(token).SetAttribute(AttributeToken::val, value);
}

XmlNode XmlNode::SetAttribute(AttributeToken token, const XmlValue& value) const
{
    auto& element = document_->elements_[index_];
    // Attributes of w elements carry the prefix themselves; those of other elements are written
    // without one.
    const bool prefixed = element.space == NamespaceId::Wordprocessing;
    document_->SetAttribute(element, prefixed ? PrefixOf(element.space) : "", NameOf(token), value);
    return *this;
}

XmlNode XmlNode::SetAttribute(NamespaceId space, AttributeToken token, const XmlValue& value) const
{
    // Saving declares the namespaces of elements but not those of attributes, so this one must be
    // declared at the root or by an element around it.
    document_->SetAttribute(document_->elements_[index_], PrefixOf(space), NameOf(token), value);
    return *this;
}

void XmlNode::SetText(const XmlValue& text) const
{
    Utf8Buffer& characters = document_->characters_;
    const uint32_t start = characters.Size();
    text.AppendTo(characters, XmlValue::Place::Content);
    // A second call replaces the text; the earlier characters stay in the buffer unused.
    document_->elements_[index_].text = {start, characters.Size()};
}

void XmlNode::DiscardIfEmpty() const
{
    auto& elements = document_->elements_;
    // Looks only at children, not at attributes or text. Discarded children count as absent, so
    // inner elements must be judged before the outer one. The root at index 0 is always kept.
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
        // Written as xmlns:prefix, so each of these namespaces needs a prefix that is not empty.
        // The bit then keeps SaveStart from declaring it again further down.
        SetAttribute(elements_.front(), "xmlns", PrefixOf(other), other);
        declaredAtRoot_ |= BitOf(other);
    }
    return {*this, 0};
}

// An element's attributes are one span, which can grow only at the end of the characters.
void XmlRootNode::SetAttribute(Element& element, std::string_view prefix, std::string_view name, const XmlValue& value)
{
    Span& span = element.attributes;
    const std::string_view earlier = FindWrittenAttribute(View(span), prefix, name);
    // An empty span can start anywhere, so it starts at the end. One that has other characters
    // after it, or already holds this name, has to be copied.
    if (span.start == span.end)
        span.start = characters_.Size();
    else if (span.end != characters_.Size() || !earlier.empty())
        return MoveAttributesToEnd(span, earlier, prefix, name, value);
    AppendAttribute(characters_, prefix, name, value);
    span.end = characters_.Size();
}

// Copies the span to the end of the characters, with the new attribute in place of the earlier one or after the others.
void XmlRootNode::MoveAttributesToEnd(Span& span, std::string_view earlier, std::string_view prefix,
                                      std::string_view name, const XmlValue& value)
{
    // A copy, because appending may move the buffer that the span and the earlier attribute point
    // into. For the same reason the place is worked out before the first Append.
    const std::string kept(View(span));
    const size_t place = earlier.empty() ? kept.size() : static_cast<size_t>(earlier.data() - View(span).data());
    span.start = characters_.Size();
    characters_.Append(std::string_view(kept).substr(0, place));
    AppendAttribute(characters_, prefix, name, value);
    characters_.Append(std::string_view(kept).substr(place + earlier.size()));
    span.end = characters_.Size();
}

// All elements after the parent in the list must lie below it, because they are cut off here and
// handles to them become void. The characters go as well, so the parent and those around it can
// take no more attributes; their start tags are already written. The view returned holds until the
// next save.
std::string_view XmlRootNode::SaveChildren(XmlNode parent)
{
    if (elements_[parent.index_].firstChild == None)
        return {};
    SaveUpToEndOf(parent.index_);
    elements_.resize(parent.index_ + 1);
    // The next AddChild then starts a new chain, which the next save picks up.
    elements_.back().firstChild = elements_.back().lastChild = None;
    characters_.Clear();
    return output_.View();
}

std::string_view XmlRootNode::Save()
{
    // No index equals an empty optional, so the loop runs until the root is closed.
    SaveUpToEndOf(std::nullopt);
    return output_.View();
}

void XmlRootNode::SaveUpToEndOf(std::optional<uint32_t> last)
{
    output_.Clear();
    if (open_.empty()) {
        output_.Append(Declaration);
        SaveStart(0, declaredAtRoot_);
    } else {
        // The element where the last save stopped is still open, and its new children come next.
        // Those around it have already followed their last link, so children added to them now
        // would not be written.
        open_.back().nextChild = elements_[open_.back().index].firstChild;
    }
    while (!open_.empty()) {
        if (open_.back().nextChild != None)
            SaveNextChild();
        else if (open_.back().index == last)
            return;
        else
            SaveEnd();
    }
}

void XmlRootNode::SaveNextChild()
{
    OpenElement& parent = open_.back();
    const uint32_t child = parent.nextChild;
    // Moves on before SaveStart, which may push onto open_ and leave this reference dangling.
    parent.nextChild = elements_[child].nextSibling;
    parent.endsInChild = !elements_[child].discarded;
    if (parent.endsInChild) {
        Indent();
        SaveStart(child, parent.declared);
    }
}

void XmlRootNode::SaveStart(uint32_t index, uint32_t declared)
{
    const Element& element = elements_[index];
    const std::string_view prefix = PrefixOf(element.space);
    output_.Append('<');
    AppendName(output_, prefix, NameOf(element.token));
    // The namespace of w10 is declared as xmlns:w10, one without a prefix as plain xmlns.
    if ((declared & BitOf(element.space)) == 0)
        AppendAttribute(output_, prefix.empty() ? "" : "xmlns", prefix.empty() ? "xmlns" : prefix, element.space);
    output_.Append(View(element.attributes));

    const std::string_view text = View(element.text);
    // An element closed at once is not put on open_, so SaveEnd never sees it.
    if (text.empty() && element.firstChild == None) {
        output_.Append("/>");
        return;
    }
    output_.Append('>');
    output_.Append(text);
    // The added bit holds for what lies inside this element only; a sibling in the same namespace
    // declares it again.
    open_.push_back({index, element.firstChild, declared | BitOf(element.space)});
}

void XmlRootNode::SaveEnd()
{
    const OpenElement closed = open_.back();
    open_.pop_back();
    // The element is already off the stack, so its end tag gets as many tabs as its start tag.
    // After mere text no line break is added, since it would become part of the text.
    if (closed.endsInChild)
        Indent();
    output_.Append("</");
    AppendName(output_, PrefixOf(elements_[closed.index].space), NameOf(elements_[closed.index].token));
    output_.Append('>');
}

void XmlRootNode::Indent()
{
    // With two elements open this is a line break and two tabs. Beyond 254 levels the indentation
    // stays the same.
    output_.Append({LineStarts.data(), 1 + std::min(open_.size(), MaxIndentation)});
}

}  // namespace kvdocx
