// The events of an XML document with their names looked up. A story is read twice, and a text box long after the story
// that holds it, but each part is parsed only once.
#pragma once

#include "foundation/vocabulary/names.h"
#include "foundation/vocabulary/namespaces.h"
#include "platform/byte_reader.h"

#include <limits>

namespace kvdocx {

// The events lie back to back in 16-bit units; a length takes two, the low half first.
//   Start, namespace, element token, length up to and including the matching End
//   Attribute, namespace, attribute token, length, value    (after its Start; only those with known names)
//   Text, 0, 0, length, text
//   End
// Every Start has its End, so that any element is a recording by itself.
struct XmlRecording {
    enum class Event : char16_t { Start, Attribute, Text, End };
    enum Field : size_t { EventField, NamespaceField, TokenField, LengthField, LengthHighField, HeaderLength };
    static constexpr int UnitBits = std::numeric_limits<char16_t>::digits;

    std::u16string units;

    Event EventAt(size_t event) const { return static_cast<Event>(units[event]); }
    uint32_t LengthAt(size_t event) const
    {
        return units[event + LengthField] | uint32_t{units[event + LengthHighField]} << UnitBits;
    }
    NamespaceId NamespaceAt(size_t event) const { return static_cast<NamespaceId>(units[event + NamespaceField]); }
    template <Vocabulary Token>
    Token TokenAt(size_t event) const
    {
        return static_cast<Token>(units[event + TokenField]);
    }
    std::u16string_view TextAt(size_t event) const { return {&units[event + HeaderLength], LengthAt(event)}; }
};

// Parses UTF-8 or UTF-16. A document that is malformed, has a DOCTYPE or nests elements more than 65,536 deep ends
// where that is found.
XmlRecording RecordXml(ByteView xml);

}  // namespace kvdocx
