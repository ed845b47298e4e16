#include "foundation/sax_dispatcher.h"

#include "foundation/error.h"
#include "foundation/numbers.h"

namespace kvdocx {

using Event = XmlRecording::Event;

bool SaxDispatcher::Dispatch(const XmlRecording& recording, ElementRecord root, Handler children, Handler end)
{
    if (recording_)
        RaiseError(ResultCode::InternalFailure);
    if (recording.units.empty() || !root.Is(recording.NamespaceAt(0), recording.TokenAt<ElementToken>(0)))
        return false;
    recording_ = &recording;
    fallbacks_.clear();
    EnterElement(children, end);
    for (size_t event = NextEvent(0); event < recording.units.size();) {
        switch (recording.EventAt(event)) {
        case Event::Start: event = StartElement(event); break;
        case Event::End: event = EndEvent(event); break;
        default: event = NextEvent(event);
        }
    }
    recording_ = nullptr;
    return true;
}

// Returns the event to go on with.
size_t SaxDispatcher::StartElement(size_t event)
{
    if (ElementAt(event).Is(NamespaceId::MarkupCompatibility, ElementToken::AlternateContent))
        return EnterFallback(event);
    element_ = ElementAt(event);
    start_ = event;
    attributeCursor_ = NextEvent(event);

    const size_t depth = frames_.size();
    if (startHandler_ && element_.space != UnknownNamespace && element_.space != NamespaceId::MarkupCompatibility)
        startHandler_();

    const size_t end = event + recording_->LengthAt(event);
    if (frames_.size() == depth)
        return end;
    if (startHandler_)
        return NextEvent(event);

    if (textHandler_)
        DeliverText(event, end);
    textHandler_ = {};
    EndElement();
    return end;
}

// Alternate content offers its markup in several forms: each mc:Choice requires namespaces that a reader may not know,
// and mc:Fallback serves every reader that takes no choice. This one takes none, so the children of the first fallback
// are offered to the current handler as if they stood in the place of the whole; the rest is skipped. Returns the
// event to go on with.
size_t SaxDispatcher::EnterFallback(size_t alternate)
{
    const size_t end = alternate + recording_->LengthAt(alternate);
    const size_t fallback = FindChild(alternate, {NamespaceId::MarkupCompatibility, ElementToken::Fallback});
    if (fallback == end - 1)
        return end;
    fallbacks_.push_back({fallback + recording_->LengthAt(fallback) - 1, end});
    return NextEvent(fallback);
}

// The first child element of that name, else the parent's end tag.
size_t SaxDispatcher::FindChild(size_t parent, ElementRecord child) const
{
    const size_t endTag = parent + recording_->LengthAt(parent) - 1;
    size_t event = NextEvent(parent);
    for (; event < endTag; event = NextSibling(event)) {
        if (recording_->EventAt(event) == Event::Start && ElementAt(event).Is(child.space, child.token))
            break;
    }
    return event;
}

// Returns the event to go on with.
size_t SaxDispatcher::EndEvent(size_t event)
{
    if (!fallbacks_.empty() && fallbacks_.back().endTag == event) {
        const size_t resume = fallbacks_.back().resume;
        fallbacks_.pop_back();
        return resume;
    }
    EndElement();
    return NextEvent(event);
}

void SaxDispatcher::EndElement()
{
    const HandlerFrame frame = frames_.back();
    frames_.pop_back();
    startHandler_ = frame.enclosing;
    if (frame.end)
        frame.end();
}

void SaxDispatcher::DeliverText(size_t first, size_t end) const
{
    for (size_t event = first; event < end; event = NextEvent(event)) {
        if (recording_->EventAt(event) == Event::Text)
            textHandler_(recording_->TextAt(event));
    }
}

size_t SaxDispatcher::NextEvent(size_t event) const
{
    switch (recording_->EventAt(event)) {
    case Event::Start: return event + XmlRecording::HeaderLength;
    case Event::End: return event + 1;
    default: return event + XmlRecording::HeaderLength + recording_->LengthAt(event);
    }
}

// As NextEvent, but past the whole of an element.
size_t SaxDispatcher::NextSibling(size_t event) const
{
    return recording_->EventAt(event) == Event::Start ? event + recording_->LengthAt(event) : NextEvent(event);
}

ElementRecord SaxDispatcher::ElementAt(size_t event) const
{
    return {recording_->NamespaceAt(event), recording_->TokenAt<ElementToken>(event)};
}

XmlRecording SaxDispatcher::CaptureElement() const
{
    return {recording_->units.substr(start_, recording_->LengthAt(start_))};
}

std::optional<Attribute> SaxDispatcher::AttributeAt(size_t& event) const
{
    if (recording_->EventAt(event) != Event::Attribute)
        return std::nullopt;
    const Attribute attribute{recording_->NamespaceAt(event), recording_->TokenAt<AttributeToken>(event),
                              recording_->TextAt(event)};
    event = NextEvent(event);
    return attribute;
}

std::optional<Attribute> SaxDispatcher::NextAttribute()
{
    return AttributeAt(attributeCursor_);
}

// The value of the first attribute of the element that is accepted.
std::optional<std::u16string_view> SaxDispatcher::FindAttributeWhere(const auto& accept) const
{
    size_t event = NextEvent(start_);
    while (const auto attribute = AttributeAt(event)) {
        if (accept(*attribute))
            return attribute->value;
    }
    return std::nullopt;
}

std::optional<std::u16string_view> SaxDispatcher::FindAttribute(AttributeToken token) const
{
    return FindAttributeWhere([token](const Attribute& attribute) { return attribute.token == token; });
}

std::u16string_view SaxDispatcher::ReadRelationshipId(AttributeToken token) const
{
    return FindAttributeWhere([token](const Attribute& attribute) {
               return attribute.token == token && attribute.space == NamespaceId::Relationships;
           })
        .value_or(u"");
}

std::optional<int32_t> SaxDispatcher::ReadInt(AttributeToken token) const
{
    const auto value = FindAttribute(token);
    return value ? std::optional(ParseIntSaturated(*value)) : std::nullopt;
}

bool SaxDispatcher::ReadBoolVal() const
{
    const auto value = ReadVal();
    return !value || ParseOnOffOrTrue(*value);
}

void SaxDispatcher::EnterElement(Handler children, Handler end)
{
    frames_.push_back({startHandler_, end});
    startHandler_ = children;
}

void SaxDispatcher::EnterTextElement(TextHandler text, Handler end)
{
    EnterElement({}, end);
    textHandler_ = text;
}

void SaxDispatcher::CollectText(std::u16string& text, Handler end)
{
    text.clear();
    const auto appendCharacters = [](void* target, std::u16string_view piece) {
        *static_cast<std::u16string*>(target) += piece;
    };
    EnterTextElement({&text, appendCharacters}, end);
}

}  // namespace kvdocx
