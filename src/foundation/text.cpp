/*
 * Converts case, trims, cuts, replaces and splits UTF-16 text. The trimming, cutting and taking
 * functions return views into the caller's characters and copy nothing, so those characters must
 * outlive the result. TakeUntil and SkipSpaces also move the caller's view past what they
 * consumed, so a parser can call them in turn on one view.
 */
#include "foundation/text.h"

#include "platform/code_page.h"

#include <algorithm>

namespace kvdocx {
namespace {

// The ASCII cases differ in this one bit, 0x20, so the same XOR turns 'a' (0x61) into 'A' (0x41)
// and back.
constexpr char16_t CaseBit = u'a' ^ u'A';

std::u16string FlipCase(std::u16string_view text, bool (*isFlipped)(char16_t))
{
    std::u16string result(text);
    for (char16_t& c : result) {
        if (isFlipped(c))
            c ^= CaseBit;
    }
    return result;
}

}  // namespace

std::u16string ToUpperAscii(std::u16string_view text)
{
    return FlipCase(text, IsAsciiLower);
}

std::u16string ToLowerAscii(std::u16string_view text)
{
    return FlipCase(text, IsAsciiUpper);
}

char16_t ToUpperWideChar(char16_t character)
{
    // No unit below 'a' is a lower-case letter, so the platform call is spared for these; ASCII
    // letters are spared it by the next line.
    if (character < u'a')
        return character;
    return IsAsciiLower(character) ? character ^ CaseBit : platform::UpperCase(character);
}

std::u16string_view TrimSpaces(std::u16string_view text)
{
    SkipSpaces(text);
    // For text of spaces alone or none, find_last_not_of gives npos, and npos + 1 wraps to 0,
    // which yields an empty view.
    return text.substr(0, text.find_last_not_of(u' ') + 1);
}

std::u16string_view CutText(std::u16string_view text, size_t length)
{
    // A cut between the two halves of a pair moves back by one: with a pair at units 2 and 3, a
    // length of 3 becomes 2. The length is tested against 0 first because text[length - 1] is
    // read.
    if (length != 0 && length < text.size() && IsLowSurrogate(text[length]) && IsHighSurrogate(text[length - 1]))
        --length;
    return text.substr(0, length);
}

std::u16string_view CutTextStart(std::u16string_view text, size_t length)
{
    size_t first = text.size() - std::min(length, text.size());
    // Here the cut moves forward, so the result gets shorter rather than longer than asked: of
    // four units ending in a pair, the last one alone gives an empty view.
    if (first != 0 && first < text.size() && IsLowSurrogate(text[first]) && IsHighSurrogate(text[first - 1]))
        ++first;
    return text.substr(first);
}

void ReplaceChar(std::u16string& text, char16_t from, char16_t to)
{
    std::ranges::replace(text, from, to);
}

std::u16string ReplaceAll(std::u16string_view text, char16_t from, std::u16string_view to)
{
    std::u16string result;
    for (const char16_t c : text) {
        if (c == from)
            result += to;
        else
            result += c;
    }
    return result;
}

std::u16string_view TakeUntil(std::u16string_view& text, char16_t delimiter)
{
    const std::u16string_view taken = text.substr(0, text.find(delimiter));
    // The extra 1 is the delimiter; the minimum covers text without one, where taken is already
    // the whole. Both "a;" and "a" split at ';' yield "a" and leave nothing.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

void SkipSpaces(std::u16string_view& text)
{
    TakeWhile(text, [](char16_t c) { return c == u' '; });
}

std::u16string Widen(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

}  // namespace kvdocx
