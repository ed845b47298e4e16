// Text in the code pages of Windows, and upper-casing.
#pragma once

#include "platform/byte_reader.h"

namespace kvdocx::platform {

// The code pages for which fonts declare support.
struct CodePageRecord {
    uint32_t codePage;
    uint32_t signatureBit;  // in the first word of FontSignature::codePages
    uint8_t charset;        // the GDI character set of a font for the code page
};

inline constexpr CodePageRecord CodePageTable[] = {
    {1252, 0x1, 0},      {1250, 0x2, 238},    {1251, 0x4, 204},    {1253, 0x8, 161},     {1254, 0x10, 162},
    {1255, 0x20, 177},   {1256, 0x40, 178},   {1257, 0x80, 186},   {1258, 0x100, 163},   {874, 0x10000, 222},
    {932, 0x20000, 128}, {936, 0x40000, 134}, {949, 0x80000, 129}, {950, 0x100000, 136}, {1361, 0x200000, 130},
};

constexpr uint32_t WesternCodePage = 1252;
constexpr uint32_t MacintoshCodePage = 10000;

uint32_t AnsiCodePage();
bool IsCodePageInstalled(uint32_t codePage);

// What the other side lacks becomes a default character.
std::u16string DecodeText(ByteView bytes, uint32_t codePage);
std::string EncodeAnsiText(std::u16string_view text);

// One unit for another: a letter whose capital takes more, as ß does, stays as it is.
char16_t UpperCase(char16_t character);

}  // namespace kvdocx::platform
