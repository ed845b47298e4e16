#include "foundation/sax_dispatcher.h"

#include "foundation/error.h"
#include "foundation/numbers.h"

namespace kvdocx {

using Event = XmlRecording::Event;

namespace {

// The host has no revision marks, so a document is read as it reads with every change accepted: what an insertion or a
// move brought in stands in its place, and what a deletion or a move took away is gone with all that it holds, an
// insertion into it too. The dispatcher does this for every handler, so that every pass over a story sees the same
// elements. Changes of properties, and the marks of inserted or deleted paragraph marks, rows and cells, mean nothing
// to the handlers.
bool IsInsertion(ElementRecord element)
{
    const ElementToken token = element.TokenIn(NamespaceId::Wordprocessing);
    return token == ElementToken::ins || token == ElementToken::moveTo;
}

bool IsDeletion(ElementRecord element)
{
    const ElementToken token = element.TokenIn(NamespaceId::Wordprocessing);
    return token == ElementToken::del || token == ElementToken::moveFrom;
}

}  // namespace

bool SaxDispatcher::Dispatch(const XmlRecording& recording, ElementRecord root, Handler children, Handler end)
{
    if (recording_)
        RaiseError(ResultCode::InternalFailure);
    if (recording.units.empty() || !root.Is(recording.NamespaceAt(0), recording.TokenAt<ElementToken>(0)))
        return false;
    recording_ = &recording;
    wrappers_.clear();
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
    const ElementRecord element = ElementAt(event);
    const size_t end = event + recording_->LengthAt(event);
    if (element.Is(NamespaceId::MarkupCompatibility, ElementToken::AlternateContent))
        return EnterFallback(event);
    if (IsInsertion(element))
        return EnterInPlace(event, end);
    if (IsDeletion(element))
        return end;
    element_ = element;
    start_ = event;
    attributeCursor_ = NextEvent(event);

    const size_t depth = frames_.size();
    if (startHandler_ && element_.space != UnknownNamespace && element_.space != NamespaceId::MarkupCompatibility)
        startHandler_();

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
    return EnterInPlace(fallback, end);
}

// The children of the wrapper go to the current handler, and reading resumes there once its end tag is reached. The
// open wrappers are a stack of their own, so that an end tag of one does not end the handler's element, and so that
// their depth costs no recursion. Returns the event to go on with.
size_t SaxDispatcher::EnterInPlace(size_t wrapper, size_t resume)
{
    wrappers_.push_back({wrapper + recording_->LengthAt(wrapper) - 1, resume});
    return NextEvent(wrapper);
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
    if (!wrappers_.empty() && wrappers_.back().endTag == event) {
        const size_t resume = wrappers_.back().resume;
        wrappers_.pop_back();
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

// Not the text of a deletion, if the element holds one.
void SaxDispatcher::DeliverText(size_t first, size_t end) const
{
    for (size_t event = first; event < end;) {
        if (recording_->EventAt(event) == Event::Start && IsDeletion(ElementAt(event))) {
            event += recording_->LengthAt(event);
            continue;
        }
        if (recording_->EventAt(event) == Event::Text)
            textHandler_(recording_->TextAt(event));
        event = NextEvent(event);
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
