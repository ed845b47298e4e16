/*
 * Turns a w:sym element or a SYMBOL field into one character with a font and size of its own. Both
 * entry points reduce their input to a character code, a font index and a size, and pass these to
 * InsertSymbol. That method changes the shared run properties for a single insertion and then puts
 * them back, so that the text after the symbol keeps its look.
 */
#include "import/fields/symbols.h"

#include "foundation/encodings.h"
#include "foundation/narrow.h"
#include "foundation/numbers.h"
#include "import/fields/instruction_tokens.h"

namespace kvdocx {
namespace {

// Where Windows puts the characters of symbol fonts.
constexpr char16_t FirstPrivateSymbol = 0xF020;
constexpr char16_t LastPrivateSymbol = 0xF0FF;

// 0 for none, or for one that is not a single code unit.
char16_t TakeCharacterCode(std::u16string_view& text)
{
    // One past the largest code unit. The code stays here once it gets this far, so a long row of
    // digits cannot wrap round to a valid character: 70000 stops at 65536 and gives 0.
    constexpr uint32_t TooLarge = UINT16_MAX + 1;
    const uint32_t base = SkipPrefix(text, u"0x") || SkipPrefix(text, u"0X") ? 16 : 10;
    if (base == 10 && text.starts_with(u'0'))
        return 0;
    uint32_t code = 0;
    for (const char16_t digit : TakeWhile(text, [base](char16_t c) { return HexDigitValue(c).value_or(base) < base; }))
        code = std::min(code * base + HexDigitValue(digit).value_or(0), TooLarge);
    return code == TooLarge ? u'\0' : static_cast<char16_t>(code);
}

int32_t TakeSizeInHalfPoints(std::u16string_view& text)
{
    SkipSpaces(text);
    const int64_t whole = ParseIntSaturated(TakeWhile(text, IsAsciiDigit));
    if (!SkipPrefix(text, u".") && !SkipPrefix(text, u","))
        return Saturate<int32_t>(2 * whole);
    // The added zeros make a lone digit count as tenths: "10.5" gives 50 hundredths, and so 2 * 10
    // + 1 = 21 half-points.
    const int32_t hundredths = ParseIntSaturated((std::u16string(TakeWhile(text, IsAsciiDigit)) + u"00").substr(0, 2));
    return Saturate<int32_t>(2 * whole + MultiplyDivide(hundredths, 2, 100));
}

}  // namespace

void Symbols::OnSymbol()
{
    const uint32_t character = ParseHexDigits(sax_.ReadText(AttributeToken::char_), 2 * sizeof(char16_t)).value_or(0);
    const std::u16string_view face = sax_.ReadText(AttributeToken::font);
    if (character != 0 && !face.empty())
        InsertSymbol(static_cast<char16_t>(character), fonts_.FindFontByFace(face), 0);
}

bool Symbols::ParseSymbolField(std::u16string_view instruction)
{
    const char16_t character = TakeCharacterCode(instruction);
    if (character == 0)
        return false;
    std::optional<uint32_t> font;
    int32_t size = 0;
    while (const char16_t name = TakeSwitch(instruction)) {
        if (name == u's') {
            size = TakeSizeInHalfPoints(instruction);
        } else if (name == u'f') {
            // With a backslash right after \f there is no face to take. Reading stops, and the
            // symbol gets the font and size found so far.
            if (instruction.starts_with(u'\\'))
                break;
            if (const std::u16string_view face = TakeArgument(instruction); !face.empty())
                font = fonts_.FindFontByFace(face);
        }
    }
    InsertSymbol(character, font, size);
    return true;
}

void Symbols::InsertSymbol(char16_t character, std::optional<uint32_t> font, int32_t size)
{
    const bool inSymbolFont = font && fonts_[*font].record.attributes.charset == Charset::Symbol;
    // Such a code stands for a byte: 0xF0B7 is cut to 0xB7, which is then looked up in
    // Windows-1252.
    if ((character >= FirstPrivateSymbol && character <= LastPrivateSymbol) || (inSymbolFont && character <= UINT8_MAX))
        character = Cp1252Character(static_cast<uint8_t>(character));

    // Must come before working_.run changes, so that earlier text is not given the symbol's font.
    text_.FlushRun();
    const RunProperties saved = working_.run;
    working_.run.flags.reset(Caps);
    if (font) {
        working_.run.fonts.fill(*font);
        working_.run.themeFonts.fill(NoThemeFont);
    }
    if (size != 0)
        working_.run.size = working_.run.complexSize = size;
    text_.InsertCharacter(character);
    working_.run = saved;
}

}  // namespace kvdocx
