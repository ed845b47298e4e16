#include "platform/code_page.h"

#include "platform/win32/copy_out.h"
#include "platform/win32/module_state.h"

#include <windows.h>

namespace kvdocx::platform {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

// The ANSI systems have no CharUpperW. A character that their code page lacks stays as it is.
char16_t UpperCaseThroughAnsi(char16_t character)
{
    constexpr DWORD Flags = WC_COMPOSITECHECK | WC_DEFAULTCHAR | WC_DISCARDNS;
    constexpr int MaxBytes = 3;
    const wchar_t wide = character;
    char ansi[MaxBytes + 1]{};
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, Flags, &wide, 1, ansi, MaxBytes, nullptr, &usedDefault);

    wchar_t decoded = 0;
    const auto decode = [&] { return MultiByteToWideChar(CP_ACP, 0, ansi, size, &decoded, 1) == 1; };
    if (size == 0 || usedDefault || !decode() || decoded != wide)
        return character;
    CharUpperA(ansi);
    return decode() ? static_cast<char16_t>(decoded) : character;
}

}  // namespace

uint32_t AnsiCodePage()
{
    return GetACP();
}

bool IsCodePageInstalled(uint32_t codePage)
{
    return IsValidCodePage(codePage);
}

std::u16string DecodeText(ByteView bytes, uint32_t codePage)
{
    return CopyOut<std::u16string>([&](char16_t* text, size_t room) {
        return MultiByteToWideChar(codePage, 0, AsChars(bytes).data(), static_cast<int>(bytes.size()),
                                   reinterpret_cast<wchar_t*>(text), static_cast<int>(room));
    });
}

std::string EncodeAnsiText(std::u16string_view text)
{
    return CopyOut<std::string>([&](char* ansi, size_t room) {
        return WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t*>(text.data()),
                                   static_cast<int>(text.size()), ansi, static_cast<int>(room), nullptr, nullptr);
    });
}

char16_t UpperCase(char16_t character)
{
    if (!IsNtPlatform())
        return UpperCaseThroughAnsi(character);
    wchar_t text[] = {character, L'\0'};
    return *CharUpperW(text);
}

}  // namespace kvdocx::platform
