// Turns the events of a part into calls of element handlers. The current start handler is offered each element; unless
// it accepts the element with one of the Enter operations, the element is skipped with all that it holds. Alternate
// content is read as the children of its fallback; every other element of markup compatibility is skipped. Tracked
// changes are read as accepted: an insertion, or a move to a place, as what it holds; a deletion, or a move away, not
// at all.
#pragma once

#include "foundation/delegate.h"
#include "foundation/xml_recording.h"

namespace kvdocx {

using Handler = Delegate<>;
using TextHandler = Delegate<std::u16string_view>;

struct ElementRecord {
    NamespaceId space = UnknownNamespace;
    ElementToken token = UnknownElement;

    bool Is(NamespaceId otherSpace, ElementToken otherToken) const { return TokenIn(otherSpace) == otherToken; }
    ElementToken TokenIn(NamespaceId otherSpace) const { return space == otherSpace ? token : UnknownElement; }
};

struct Attribute {
    NamespaceId space;
    AttributeToken token;
    std::u16string_view value;
};

class SaxDispatcher {
public:
    // Accepts the root element with these handlers; false when the root is another one, or there is none.
    // A handler must not start another dispatch.
    bool Dispatch(const XmlRecording& recording, ElementRecord root, Handler children, Handler end = {});

    // What a start handler may ask about its element.
    const ElementRecord& Element() const { return element_; }
    ElementToken WordElement() const { return element_.TokenIn(NamespaceId::Wordprocessing); }
    // Names the element within its recording, alike in every pass; never 0.
    uint32_t Ordinal() const { return static_cast<uint32_t>(start_ + 1); }
    // The element with all that it holds, to be dispatched later.
    XmlRecording CaptureElement() const;

    std::optional<Attribute> NextAttribute();
    std::optional<std::u16string_view> FindAttribute(AttributeToken token) const;
    // Empty when the attribute is missing.
    std::u16string_view ReadText(AttributeToken token) const { return FindAttribute(token).value_or(u""); }
    std::optional<std::u16string_view> ReadVal() const { return FindAttribute(AttributeToken::val); }
    // As ReadText, for an attribute in the namespace of relationships.
    std::u16string_view ReadRelationshipId(AttributeToken token) const;
    // Saturated.
    std::optional<int32_t> ReadInt(AttributeToken token) const;
    std::optional<int32_t> ReadIntVal() const { return ReadInt(AttributeToken::val); }
    // True unless w:val says otherwise.
    bool ReadBoolVal() const;

    // Nothing when the attribute is missing or has another value.
    template <Vocabulary Enum>
    std::optional<Enum> ReadEnum(AttributeToken token = AttributeToken::val) const
    {
        return FindValue<Enum>(ReadText(token));
    }

    // Accepts the element: its children go to one handler, and the other is called at its end.
    void EnterElement(Handler children, Handler end = {});
    // Accepts the element without its children. All text inside it, theirs too, goes to the text handler.
    void EnterTextElement(TextHandler text, Handler end = {});
    // As above, replacing the string with that text.
    void CollectText(std::u16string& text, Handler end = {});

private:
    struct HandlerFrame {
        Handler enclosing;
        Handler end;
    };
    // An element whose children are read in its place: a fallback in place of its alternate content, or an insertion.
    struct OpenWrapper {
        size_t endTag;  // of the mc:Fallback, or of the insertion
        size_t resume;  // after the mc:AlternateContent, or after the insertion
    };

    std::optional<Attribute> AttributeAt(size_t& event) const;
    std::optional<std::u16string_view> FindAttributeWhere(const auto& accept) const;
    size_t StartElement(size_t event);
    size_t EnterFallback(size_t alternate);
    size_t EnterInPlace(size_t wrapper, size_t resume);
    size_t FindChild(size_t parent, ElementRecord child) const;
    size_t EndEvent(size_t event);
    void EndElement();
    void DeliverText(size_t first, size_t end) const;
    size_t NextEvent(size_t event) const;
    size_t NextSibling(size_t event) const;
    ElementRecord ElementAt(size_t event) const;

    const XmlRecording* recording_ = nullptr;
    std::vector<HandlerFrame> frames_;
    std::vector<OpenWrapper> wrappers_;
    Handler startHandler_;
    TextHandler textHandler_;
    ElementRecord element_;
    size_t start_ = 0;
    size_t attributeCursor_ = 0;
};

}  // namespace kvdocx
