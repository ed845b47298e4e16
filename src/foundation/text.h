// Small operations on text, which is UTF-16 but where it says otherwise.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace kvdocx {

constexpr bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr bool IsAsciiLower(char16_t c)
{
    return c >= u'a' && c <= u'z';
}

constexpr bool IsAsciiUpper(char16_t c)
{
    return c >= u'A' && c <= u'Z';
}

constexpr bool IsAsciiLetter(char16_t c)
{
    return IsAsciiLower(c) || IsAsciiUpper(c);
}

constexpr char16_t FirstHighSurrogate = 0xD800;
constexpr char16_t FirstLowSurrogate = 0xDC00;
constexpr char16_t LastLowSurrogate = 0xDFFF;

constexpr bool IsHighSurrogate(char16_t c)
{
    return c >= FirstHighSurrogate && c < FirstLowSurrogate;
}

constexpr bool IsLowSurrogate(char16_t c)
{
    return c >= FirstLowSurrogate && c <= LastLowSurrogate;
}

std::u16string ToUpperAscii(std::u16string_view text);
std::u16string ToLowerAscii(std::u16string_view text);
char16_t ToUpperWideChar(char16_t character);
// Removes U+0020, and no other blank, at both ends.
std::u16string_view TrimSpaces(std::u16string_view text);
// At most so many units, and never half of a surrogate pair.
std::u16string_view CutText(std::u16string_view text, size_t length);
// The last units, at most so many, and never half of a surrogate pair.
std::u16string_view CutTextStart(std::u16string_view text, size_t length);
void ReplaceChar(std::u16string& text, char16_t from, char16_t to);
std::u16string ReplaceAll(std::u16string_view text, char16_t from, std::u16string_view to);

// For parsers that eat their text from the front, in UTF-16 or in UTF-8.
template <typename Char>
bool SkipPrefix(std::basic_string_view<Char>& text, std::type_identity_t<std::basic_string_view<Char>> prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::u16string_view TakeWhile(std::u16string_view& text, const auto& accept)
{
    size_t length = 0;
    while (length < text.size() && accept(text[length]))
        ++length;
    const std::u16string_view taken = text.substr(0, length);
    text.remove_prefix(length);
    return taken;
}

// Takes the text before the delimiter and skips the delimiter; without one, takes all.
std::u16string_view TakeUntil(std::u16string_view& text, char16_t delimiter);
void SkipSpaces(std::u16string_view& text);

std::u16string Widen(std::string_view ascii);

// A hash map that can be searched with a view.
struct TextHash : std::hash<std::u16string_view> {
    using is_transparent = void;
};

template <typename Value>
using TextMap = std::unordered_map<std::u16string, Value, TextHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::u16string, TextHash, std::equal_to<>>;

// The value under a key, or null.
auto* FindIn(auto& map, const auto& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace kvdocx
