/*
 * Converts text between UTF-16, UTF-8 and Windows-1252. ToUtf8 takes characters off the front of a
 * shrinking view and appends the bytes of each to a string. UTF-8 is read in two ways: DecodeUtf8
 * relies on its caller for well-formed input and fills the caller's buffer, while
 * TakeMultiByteCharacter checks the bytes itself and moves the view only on success. The functions
 * share constants but no changing state, so they can be called in any order.
 */
#include "foundation/encodings.h"

#include "foundation/text.h"

#include <algorithm>
#include <bit>

namespace kvdocx {
namespace {

// A character beyond the first plane is a pair of surrogates, each carrying ten of its bits.
constexpr char32_t FirstSupplementary = 0x10000;
constexpr int SurrogateBits = 10;
constexpr char32_t SurrogatePayload = (1U << SurrogateBits) - 1;

// UTF-8 gives a character one byte below U+0080, two below U+0800, three in the rest of the first plane and four
// beyond it. A lead byte of n ones and a zero keeps 7 - n bits, and bytes 10xxxxxx continue the character.
constexpr char32_t FirstOfTwoBytes = 0x80;
constexpr char32_t FirstOfThreeBytes = 0x800;
constexpr uint8_t LeadPayload = 0x7F;
constexpr int ContinuationBits = 6;
constexpr char32_t ContinuationMark = 0x80;
constexpr char32_t ContinuationPayload = (1U << ContinuationBits) - 1;

// Bytes 0x80 to 0x9F; all others are their own code.
constexpr uint8_t Cp1252TableStart = 0x80;
constexpr char16_t Cp1252Table[] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t TakeCodePoint(std::u16string_view& text)
{
    const char16_t first = text.front();
    text.remove_prefix(1);
    // After an unpaired high surrogate only that one unit is gone; the unit behind it stays in the
    // view and is read as a character of its own by the next call.
    if (IsHighSurrogate(first) && !text.empty() && IsLowSurrogate(text.front())) {
        const char16_t second = text.front();
        text.remove_prefix(1);
        // D83D DE00 carries 0x3D and 0x200, which join to 0xF600 and give U+1F600.
        return FirstSupplementary + ((first & SurrogatePayload) << SurrogateBits | (second & SurrogatePayload));
    }
    return IsHighSurrogate(first) || IsLowSurrogate(first) ? ReplacementCharacter : first;
}

void AppendUtf8(std::string& output, char32_t character)
{
    constexpr char32_t LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each comparison counts as 0 or 1, so the sum is the number of continuation bytes. U+20AC
    // gives 2 and is written as E2 82 AC.
    const int trailing =
        (character >= FirstOfTwoBytes) + (character >= FirstOfThreeBytes) + (character >= FirstSupplementary);
    output += static_cast<char>(LeadBits[trailing] | character >> (ContinuationBits * trailing));
    for (int i = trailing - 1; i >= 0; --i)
        output += static_cast<char>(ContinuationMark | (character >> (ContinuationBits * i) & ContinuationPayload));
}

std::string ToUtf8(std::u16string_view text)
{
    std::string output;
    while (!text.empty())
        AppendUtf8(output, TakeCodePoint(text));
    return output;
}

char16_t* DecodeUtf8(std::string_view input, char16_t* output)
{
    for (size_t i = 0; i < input.size();) {
        const auto lead = static_cast<uint8_t>(input[i++]);
        if (lead < FirstOfTwoBytes) {
            *output++ = lead;
            continue;
        }
        // The ones at the top of the lead byte count the bytes of the sequence: E2 is 11100010, so
        // the length is 3 and the mask 0x0F keeps the 2.
        const int length = std::countl_one(lead);
        char32_t character = lead & (LeadPayload >> length);
        for (int k = 1; k < length && i < input.size(); ++k)
            character = character << ContinuationBits | (input[i++] & ContinuationPayload);
        // Two units are written only for a sequence of four bytes, which is why one unit for each
        // byte is room enough.
        if (character >= FirstSupplementary) {
            *output++ = static_cast<char16_t>(FirstHighSurrogate | (character - FirstSupplementary) >> SurrogateBits);
            // Subtracting 0x10000 would not change the low ten bits, so the second half is taken
            // from the character itself.
            character = FirstLowSurrogate | (character & SurrogatePayload);
        }
        *output++ = static_cast<char16_t>(character);
    }
    return output;
}

std::optional<char32_t> TakeMultiByteCharacter(ByteView& bytes)
{
    constexpr int LongestSequence = 4;
    constexpr char32_t Smallest[LongestSequence + 1] = {0, 0, FirstOfTwoBytes, FirstOfThreeBytes, FirstSupplementary};
    constexpr char32_t LastCharacter = 0x10FFFF;
    // An ASCII byte gives 0 and a stray continuation byte 1, so the test for less than 2 turns
    // away both, and an empty view too.
    const int length = bytes.empty() ? 0 : std::countl_one(bytes.front());
    if (length < 2 || length > LongestSequence || bytes.size() < static_cast<size_t>(length))
        return std::nullopt;
    char32_t character = bytes.front() & (LeadPayload >> length);
    for (const uint8_t continuation : bytes.subspan(1, length - 1)) {
        if (std::countl_one(continuation) != 1)
            return std::nullopt;
        character = character << ContinuationBits | (continuation & ContinuationPayload);
    }
    const bool surrogate = character >= FirstHighSurrogate && character <= LastLowSurrogate;
    // C0 80 decodes to 0, which is below the smallest two-byte character 0x80, so it is refused as
    // overlong.
    if (character < Smallest[length] || character > LastCharacter || surrogate)
        return std::nullopt;
    bytes = bytes.subspan(length);
    return character;
}

void AppendUtf16(std::u16string& output, char32_t character)
{
    if (character >= FirstSupplementary) {
        output += static_cast<char16_t>(FirstHighSurrogate | (character - FirstSupplementary) >> SurrogateBits);
        character = FirstLowSurrogate | (character & SurrogatePayload);
    }
    output += static_cast<char16_t>(character);
}

char16_t Cp1252Character(uint8_t byte)
{
    // A byte below 0x80 wraps round to a huge index, so one comparison covers both ends: 0x80
    // takes entry 0, while 0x41 and 0xA0 fall outside the 32 entries.
    const size_t index = size_t{byte} - Cp1252TableStart;
    return index < std::size(Cp1252Table) ? Cp1252Table[index] : char16_t{byte};
}

std::u16string ConvertCp1252ToUtf16(ByteView bytes)
{
    // Each byte becomes exactly one unit, so the string has its final size from the start.
    std::u16string text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), Cp1252Character);
    return text;
}

}  // namespace kvdocx
