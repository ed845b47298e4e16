// The two encodings that the filter converts without the system's help: UTF-8 and Windows-1252.
#pragma once

#include "platform/byte_reader.h"

#include <optional>
#include <string>

namespace kvdocx {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Takes one character from the front of text that is not empty; a lone surrogate gives ReplacementCharacter.
char32_t TakeCodePoint(std::u16string_view& text);
void AppendUtf8(std::string& output, char32_t character);
std::string ToUtf8(std::u16string_view text);

// The input must be well-formed, and the output have room for one unit for each byte. Returns the output's end.
char16_t* DecodeUtf8(std::string_view input, char16_t* output);
// Takes a character of two to four bytes from the front when they are well-formed UTF-8: no overlong form, no
// surrogate, nothing beyond U+10FFFF. Otherwise nothing is taken.
std::optional<char32_t> TakeMultiByteCharacter(ByteView& bytes);
// A character beyond the first plane becomes a pair of surrogates.
void AppendUtf16(std::u16string& output, char32_t character);

char16_t Cp1252Character(uint8_t byte);
std::u16string ConvertCp1252ToUtf16(ByteView bytes);

}  // namespace kvdocx
