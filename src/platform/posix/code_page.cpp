#include "platform/code_page.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <iconv.h>
#include <memory>

namespace kvdocx::platform {
namespace {

constexpr const char* Utf16 = "UTF-16LE";
constexpr uint32_t HebrewCodePage = 1255;
constexpr uint32_t VietnameseCodePage = 1258;

std::string IconvName(uint32_t codePage)
{
    return codePage == MacintoshCodePage ? "MACINTOSH" : "CP" + std::to_string(codePage);
}

class Converter {
public:
    Converter(const std::string& to, const std::string& from) : descriptor_(iconv_open(to.c_str(), from.c_str())) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter()
    {
        if (IsOpen())
            iconv_close(descriptor_);
    }

    // A unit of the input that cannot be converted gives a question mark. No unit gives more than two.
    template <typename Output, typename Unit>
    Output Convert(std::basic_string_view<Unit> input)
    {
        Output output(2 * input.size(), '?');
        auto* in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
        auto* out = reinterpret_cast<char*>(output.data());
        size_t inLeft = input.size() * sizeof(Unit);
        size_t outLeft = output.size() * sizeof(output[0]);
        while (inLeft != 0 && outLeft != 0) {
            if (IsOpen()) {
                iconv(descriptor_, &in, &inLeft, &out, &outLeft);
                iconv(descriptor_, nullptr, nullptr, &out, &outLeft);
            }
            if (inLeft != 0 && outLeft != 0) {
                in += sizeof(Unit);
                inLeft -= sizeof(Unit);
                out += sizeof(output[0]);
                outLeft -= sizeof(output[0]);
            }
        }
        output.resize(output.size() - outLeft / sizeof(output[0]));
        return output;
    }

private:
    bool IsOpen() const { return reinterpret_cast<intptr_t>(descriptor_) != -1; }

    iconv_t descriptor_;
};

bool IsAscii(const auto& text)
{
    return std::ranges::all_of(text, [](auto unit) { return unit < 0x80; });
}

// iconv joins a letter and its accent in these two, where Windows gives one character for each byte.
bool JoinsAccents(uint32_t codePage)
{
    return codePage == HebrewCodePage || codePage == VietnameseCodePage;
}

}  // namespace

uint32_t AnsiCodePage()
{
    return WesternCodePage;
}

bool IsCodePageInstalled(uint32_t codePage)
{
    return codePage == MacintoshCodePage ||
           std::ranges::find(CodePageTable, codePage, &CodePageRecord::codePage) != std::end(CodePageTable);
}

std::u16string DecodeText(ByteView bytes, uint32_t codePage)
{
    if (IsAscii(bytes))
        return {bytes.begin(), bytes.end()};
    Converter converter(Utf16, IconvName(codePage));
    if (!JoinsAccents(codePage))
        return converter.Convert<std::u16string>(AsChars(bytes));
    std::u16string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        text += converter.Convert<std::u16string>(AsChars(bytes.subspan(i, 1)));
    return text;
}

std::string EncodeAnsiText(std::u16string_view text)
{
    if (IsAscii(text))
        return {text.begin(), text.end()};
    // Unit by unit, since iconv reads thousands of units ahead again for each one that the code page lacks.
    Converter converter(IconvName(AnsiCodePage()), Utf16);
    std::string ansi;
    for (size_t i = 0; i < text.size(); ++i)
        ansi += converter.Convert<std::string>(text.substr(i, 1));
    return ansi;
}

char16_t UpperCase(char16_t character)
{
    static const std::unique_ptr<std::remove_pointer_t<locale_t>, void (*)(locale_t)> unicode(
        newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr), freelocale);
    const wint_t upper = unicode ? towupper_l(character, unicode.get()) : character;
    return upper <= UINT16_MAX ? static_cast<char16_t>(upper) : character;
}

}  // namespace kvdocx::platform
