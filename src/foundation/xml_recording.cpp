/*
 * Runs expat over a document and writes its events into one string of 16-bit units. Expat's
 * callbacks reach the Recorder through Callback, which holds back exceptions until the parser has
 * returned. OnStart, OnText and OnEnd append at end_ and fill in lengths once they are known. When
 * parsing stops early, Record closes the elements still open, so what was read up to that point is
 * a complete recording.
 */
#include "foundation/xml_recording.h"

#include "foundation/encodings.h"
#include "foundation/narrow.h"
#include "foundation/xml_names.h"
#include "platform/large_buffer.h"
#include "platform/module.h"

#include <cstring>
#include <exception>
#include <expat.h>
#include <memory>

namespace kvdocx {
namespace {

using Event = XmlRecording::Event;

// expat needs realloc, so each of its blocks remembers its size.
constexpr size_t SizePrefix = alignof(std::max_align_t);

void FreeForExpat(void* memory)
{
    if (memory)
        platform::ModuleDelete(static_cast<uint8_t*>(memory) - SizePrefix);
}

void* AllocateForExpat(size_t size)
{
    // The limit also keeps the sum from overflowing. With a prefix of 16 bytes, a request for 100
    // takes 116 and expat gets the address 16 bytes in, which keeps the block's alignment.
    auto* block = size <= INT32_MAX ? static_cast<uint8_t*>(platform::ModuleNew(size + SizePrefix)) : nullptr;
    if (!block)
        return nullptr;
    std::memcpy(block, &size, sizeof size);
    return block + SizePrefix;
}

void* ReallocateForExpat(void* memory, size_t size)
{
    // When this fails, the old block stays as it was and still belongs to expat, as with realloc.
    // A null block makes this a plain allocation.
    void* moved = AllocateForExpat(size);
    if (moved && memory) {
        size_t oldSize = 0;
        std::memcpy(&oldSize, static_cast<uint8_t*>(memory) - SizePrefix, sizeof oldSize);
        std::memcpy(moved, memory, std::min(size, oldSize));
        FreeForExpat(memory);
    }
    return moved;
}

constexpr XML_Memory_Handling_Suite ExpatMemory = {AllocateForExpat, ReallocateForExpat, FreeForExpat};

// Serves for one document: Record moves the units out, and a parser that has finished or stopped
// cannot go on. Expat holds a pointer to the object, so it must stay where it was constructed.
class Recorder {
public:
    Recorder() : parser_(XML_ParserCreate_MM(nullptr, &ExpatMemory, nullptr), XML_ParserFree)
    {
        if (!parser_)
            RaiseError(ResultCode::OutOfMemory);
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), Callback<&Recorder::OnStart>, Callback<&Recorder::OnEnd>);
        XML_SetCharacterDataHandler(parser_.get(), Callback<&Recorder::OnText>);
        XML_SetStartDoctypeDeclHandler(parser_.get(), Callback<&Recorder::OnDoctype>);
    }

    XmlRecording Record(ByteView xml)
    {
        // Only a first guess; Room enlarges the string when it is too small.
        platform::ReserveLarge(units_, std::min(xml.size(), LargestReservation));
        Parse(xml);
        if (failure_)
            std::rethrow_exception(failure_);
        // Lack of memory is an error for the caller. Other parse errors just end the recording
        // early.
        if (XML_GetErrorCode(parser_.get()) == XML_ERROR_NO_MEMORY)
            RaiseError(ResultCode::OutOfMemory);
        // Called directly and not through Callback, which would do nothing once stopped_ is set.
        // The innermost element is closed first, so each length covers the elements inside it.
        while (!openElements_.empty())
            OnEnd(nullptr);
        // Room makes the string longer than what has been written; the unused tail goes here.
        units_.resize(end_);
        return {std::move(units_)};
    }

private:
    static constexpr size_t LargestReservation = size_t{64} << 20;
    static constexpr size_t GrowthStep = 4096;
    // expat keeps some 160 bytes for each open element, so a small file of nothing but start tags would take all
    // memory. Documents nest a few hundred deep; deeper nesting counts as malformed.
    static constexpr size_t DeepestNesting = size_t{1} << 16;

    // expat copies what it is given, so it gets pieces. They grow while it makes no headway, because it scans an
    // unfinished tag again with each piece.
    void Parse(ByteView xml)
    {
        constexpr size_t SmallestPiece = size_t{64} * 1024;
        ByteReader input(xml);
        for (bool more = true; more;) {
            // The index is where expat stands, or -1 before the first piece. If it stays at 0
            // because one tag goes on and on, the pieces are 64, 64, 128 and 256 KiB, so the
            // repeated scans add up to a small multiple of the input.
            const auto parsed = static_cast<size_t>(std::max<int64_t>(XML_GetCurrentByteIndex(parser_.get()), 0));
            const size_t size = std::min(std::max(SmallestPiece, input.Position() - parsed), input.Remaining());
            const char* piece = AsChars(input.ReadBytes(size)).data();
            // Set before the call, because the last piece must be announced to expat as final. An
            // empty document still makes one call, with no bytes.
            more = input.Remaining() != 0;
            more &= XML_Parse(parser_.get(), piece, static_cast<int>(size), !more) == XML_STATUS_OK;
        }
    }

    // No exception may unwind through expat.
    template <auto Method, typename... Arguments>
    static void Callback(void* userData, Arguments... arguments)
    {
        auto& self = *static_cast<Recorder*>(userData);
        try {
            // Expat may still report some events after XML_StopParser, such as the end of an empty
            // element whose start handler stopped it. That element was never put on openElements_,
            // so OnEnd would close its parent instead.
            if (!self.stopped_)
                (self.*Method)(arguments...);
        } catch (...) {
            self.failure_ = std::current_exception();
            self.Stop();
        }
    }

    void Stop()
    {
        stopped_ = true;
        // XML_FALSE makes the stop final: XML_Parse returns an error, and that ends the loop in
        // Parse.
        XML_StopParser(parser_.get(), XML_FALSE);
    }

    // A DOCTYPE comes before the root element, so the recording is empty and no entity it declares
    // is ever expanded.
    void OnDoctype(const char*, const char*, const char*, int) { Stop(); }

    void OnStart(const char* qualifiedName, const char** attributes)
    {
        if (openElements_.size() == DeepestNesting)
            return Stop();
        scope_.Open(attributes);
        const auto name = scope_.ResolveElement(qualifiedName);
        const size_t start = end_;
        if (name)
            AddEvent(Event::Start, name->space, FindElementToken(name->local), {});
        if (!name || !AddAttributes(attributes, name->space)) {
            // Takes back the Start and any attributes already added. The element is not on
            // openElements_ yet, so no End is written for it.
            end_ = start;
            return Stop();
        }
        openElements_.push_back(start);
        openText_.reset();
    }

    // False when a prefix is not declared.
    bool AddAttributes(const char** attributes, NamespaceId elementSpace)
    {
        for (; attributes[0]; attributes += 2) {
            const auto name = scope_.ResolveAttribute(attributes[0], elementSpace);
            if (!name)
                return false;
            if (name->space == UnknownNamespace || name->space == NamespaceId::MarkupCompatibility)
                continue;
            if (const auto token = FindAttributeToken(name->local))
                AddEvent(Event::Attribute, name->space, *token, attributes[1]);
        }
        return true;
    }

    void OnEnd(const char*)
    {
        *Room(1) = static_cast<char16_t>(Event::End);
        ++end_;
        // Counts from the first unit of the Start. An element without attributes or content has 5
        // units of header and 1 of End, so its length is 6.
        SetLength(openElements_.back(), end_ - openElements_.back());
        openElements_.pop_back();
        openText_.reset();
        scope_.Close();
    }

    void OnText(const char* text, int length)
    {
        // Expat may hand over one run of text in several calls. They join in one event, which is
        // still the last in the string because each start and end of an element resets openText_.
        if (!openText_) {
            openText_ = end_;
            AddEvent(Event::Text, 0, 0, {});
        }
        AppendText(*openText_, {text, static_cast<size_t>(length)});
    }

    void AddEvent(Event event, auto space, auto token, std::string_view text)
    {
        char16_t* header = Room(XmlRecording::HeaderLength);
        header[XmlRecording::EventField] = static_cast<char16_t>(event);
        header[XmlRecording::NamespaceField] = static_cast<char16_t>(space);
        header[XmlRecording::TokenField] = static_cast<char16_t>(token);
        end_ += XmlRecording::HeaderLength;
        // Also sets the length to 0 for an empty text. That of a Start is only provisional until
        // OnEnd.
        AppendText(end_ - XmlRecording::HeaderLength, text);
    }

    void AppendText(size_t event, std::string_view text)
    {
        // UTF-8 never has fewer bytes than the same text has UTF-16 units: two bytes give one
        // unit, four bytes give two. So the byte count is room enough.
        char16_t* place = Room(text.size());
        end_ += static_cast<size_t>(DecodeUtf8(text, place) - place);
        SetLength(event, end_ - event - XmlRecording::HeaderLength);
    }

    void SetLength(size_t event, size_t length)
    {
        // A length of 70000 is stored as 4464 and 1, since 70000 = 1 * 65536 + 4464.
        units_[event + XmlRecording::LengthField] = static_cast<char16_t>(length);
        units_[event + XmlRecording::LengthHighField] = static_cast<char16_t>(length >> XmlRecording::UnitBits);
    }

    // The pointer holds only until the next call, which may move the string. That is why events
    // are remembered by position.
    char16_t* Room(size_t count)
    {
        if (units_.size() - end_ < count) {
            // Reckoned in 64 bits, so that the sum cannot wrap around where size_t has 32 before
            // it is checked.
            CheckedSize((uint64_t{end_} + count + GrowthStep) * sizeof(char16_t));
            units_.resize(end_ + count + GrowthStep);
        }
        return &units_[end_];
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
    NamespaceScope scope_;
    std::u16string units_;
    size_t end_ = 0;
    std::vector<size_t> openElements_;
    std::optional<size_t> openText_;
    std::exception_ptr failure_;
    bool stopped_ = false;
};

}  // namespace

XmlRecording RecordXml(ByteView xml)
{
    return Recorder().Record(xml);
}

}  // namespace kvdocx
