/*
 * Brings a font record to one spelling and character set, judging by the name of its face.
 * NormalizeFontEntry first replaces two character sets, then treats faces known by their full
 * name, and last cuts off a script suffix and turns it into a character set. The order matters:
 * the known faces are compared with the suffix still in place, and they see ANSI where the record
 * said OEM.
 */
#include "import/fonts/face_names.h"

#include "foundation/text.h"

#include <algorithm>

namespace kvdocx {
namespace {

constexpr std::u16string_view SymbolFontTable[] = {u"MT Extra", u"Marlett", u"Monotype Sorts", u"StarBats",
                                                   u"StarMath", u"Symbol",  u"Webdings",       u"ZapfDingbats"};
constexpr std::u16string_view SymbolFontPrefixes[] = {u"Bookshelf Symbol ", u"KvFntB", u"KvFntN"};
constexpr std::u16string_view Wingdings = u"Wingdings";
constexpr std::u16string_view Mincho = u"MS Mincho";

// Tried in this order. " Western" leaves the character set as it was.
constexpr std::pair<std::u16string_view, uint8_t> ScriptSuffixTable[] = {
    {u" Baltic", Charset::Baltic},   {u" CE", Charset::EastEurope},
    {u" Cyr", Charset::Russian},     {u" Greek", Charset::Greek},
    {u" Tur", Charset::Turkish},     {u" Western", Charset::Ansi},
    {u" (Arabic)", Charset::Arabic}, {u" (Hebrew)", Charset::Hebrew},
    {u" (Thai)", Charset::Thai},     {u" (Vietnamese)", Charset::Vietnamese},
};

// Accepts "Wingdings", "Wingdings 2" and "Wingdings2", but not "Wingdings Extra": what follows the
// name and an optional space must begin with a digit from 1 to 9.
bool IsWingdings(std::u16string_view face)
{
    if (!SkipPrefix(face, Wingdings))
        return false;
    if (face.empty())
        return true;
    SkipPrefix(face, u" ");
    return face.find_first_of(u"123456789") == 0;
}

bool IsSymbolFont(std::u16string_view face)
{
    return std::ranges::count(SymbolFontTable, face) != 0 || IsWingdings(face) ||
           std::ranges::any_of(SymbolFontPrefixes,
                               [&](std::u16string_view prefix) { return face.starts_with(prefix); });
}

// True when the face was another spelling of a symbol font.
bool RespellSymbolFont(FontRecord& font)
{
    // Both spellings have nine characters, so overwriting the start keeps what follows: "WingDings
    // 2" becomes "Wingdings 2".
    if (font.Face().starts_with(u"WingDings"))
        std::ranges::copy(Wingdings, font.face.begin());
    else if (font.Face() == u"Wingdings-Regular")
        font.SetFace(Wingdings);
    else if (font.Face() == u"Zapf Dingbats")
        font.SetFace(u"ZapfDingbats");
    else
        return false;
    return true;
}

// ANSI and a pitch of 0 count as not set; other values that the document gave are kept. A pitch
// argument of 0 changes nothing, and the family bits stay in either case.
void FillUnset(FontAttributes& attributes, uint8_t charset, uint8_t pitch)
{
    if (attributes.charset == Charset::Ansi)
        attributes.charset = charset;
    if ((attributes.pitchAndFamily & PitchAndFamily::PitchMask) == 0)
        attributes.pitchAndFamily |= pitch;
}

void TreatKnownFace(FontRecord& font)
{
    // The respelling has to run first, since IsSymbolFont compares with the usual spellings.
    if (RespellSymbolFont(font) || IsSymbolFont(font.Face()))
        FillUnset(font.attributes, Charset::Symbol, PitchAndFamily::Variable);
    else if (font.Face() == u"MS LineDraw")
        FillUnset(font.attributes, Charset::Symbol, PitchAndFamily::Fixed);
    else if (font.Face() == u"ER Kurier 1251" || font.Face() == u"Russian Baltica")
        FillUnset(font.attributes, Charset::Russian, 0);
    else if (font.Face() == Mincho)
        font.attributes.charset = Charset::ShiftJis;
    else if (font.Face() == u"Times New Roman")
        font.attributes.pitchAndFamily = PitchAndFamily::Roman | PitchAndFamily::Variable;
}

// Removes one suffix at most: "Arial Cyr" becomes "Arial" with the Russian character set. A face
// that is nothing but a suffix is left alone, as its name would end up empty.
void RemoveScriptSuffix(FontRecord& font)
{
    const std::u16string_view face = font.Face();
    for (const auto& [suffix, charset] : ScriptSuffixTable) {
        if (!face.ends_with(suffix) || face == suffix)
            continue;
        font.SetFace(face.substr(0, face.size() - suffix.size()));
        // "MS Mincho Western" did not match in TreatKnownFace, so it gets its Japanese character
        // set here.
        if (charset != Charset::Ansi)
            font.attributes.charset = charset;
        else if (font.Face() == Mincho)
            font.attributes.charset = Charset::ShiftJis;
        return;
    }
}

}  // namespace

void NormalizeFontEntry(FontRecord& font)
{
    if (font.attributes.charset == Charset::Oem)
        font.attributes.charset = Charset::Ansi;
    else if (font.attributes.charset == Charset::MacintoshJapanese)
        font.attributes.charset = Charset::ShiftJis;
    TreatKnownFace(font);
    RemoveScriptSuffix(font);
}

}  // namespace kvdocx
