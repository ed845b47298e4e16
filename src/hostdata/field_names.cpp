/*
 * Translates between field keywords and type numbers, and brings the names of number and text
 * formats into one spelling. The work is done by constant tables: the position in the keyword
 * table is the type, and a second set maps format names, including German and other foreign ones,
 * to a canonical name or a list kind. Returned keywords are views of these constants and stay
 * valid.
 */
#include "hostdata/field_names.h"

#include "foundation/text.h"

#include <algorithm>

namespace kvdocx {
namespace {

// clang-format off
// By field type.
constexpr std::u16string_view FieldTypeTable[] = {
    u"", u"", u"", u"REF", u"XE", u"FTNREF", u"SET", u"IF", u"INDEX", u"TC", u"STYLEREF", u"RD", u"SEQ", u"TOC",
    u"INFO", u"TITLE", u"SUBJECT", u"AUTHOR", u"KEYWORDS", u"COMMENTS", u"LASTSAVEDBY", u"CREATEDATE", u"SAVEDATE",
    u"PRINTDATE", u"REVNUM", u"EDITTIME", u"NUMPAGES", u"NUMWORDS", u"NUMCHARS", u"FILENAME", u"TEMPLATE", u"DATE",
    u"TIME", u"PAGE", u"=", u"QUOTE", u"INCLUDE", u"PAGEREF", u"ASK", u"FILLIN", u"DATA", u"NEXT", u"NEXTIF",
    u"SKIPIF", u"MERGEREC", u"DDE", u"DDEAUTO", u"GLOSSARY", u"PRINT", u"EQ", u"GOTOBUTTON", u"MACROBUTTON",
    u"AUTONUMOUT", u"AUTONUMLGL", u"AUTONUM", u"IMPORT", u"LINK", u"SYMBOL", u"EMBED", u"MERGEFIELD", u"USERNAME",
    u"USERINITIALS", u"USERADDRESS", u"BARCODE", u"DOCVARIABLE", u"SECTION", u"SECTIONPAGES", u"INCLUDEPICTURE",
    u"INCLUDETEXT", u"FILESIZE", u"FORMTEXT", u"FORMCHECKBOX", u"NOTEREF", u"TOA", u"TA", u"MERGESEQ", u"",
    u"PRIVATE", u"DATABASE", u"AUTOTEXT", u"COMPARE", u"ADDIN", u"SUBSCRIBER", u"FORMDROPDOWN", u"ADVANCE",
    u"DOCPROPERTY", u"DISPLAYNFC", u"CONTROL", u"HYPERLINK", u"AUTOTEXTLIST", u"LISTNUM", u"HTMLCONTROL",
    u"BIDIOUTLINE", u"ADDRESSBLOCK", u"GREETINGLINE", u"SHAPE", u"CITATION", u"BIBLIOGRAPHY",
};

// The canonical spellings. They are in code unit order, capitals before small letters, because
// IsFormatSwitchName does a binary search; ARABICALPHA therefore comes before Arabic.
constexpr std::u16string_view FormatSwitchNameTable[] = {
    u"AIUEO", u"ALPHABETIC", u"ARABICABJAD", u"ARABICALPHA", u"Arabic", u"ArabicDash", u"BAHTTEXT", u"CHARFORMAT",
    u"CHINESENUM1", u"CHINESENUM2", u"CHINESENUM3", u"CHOSUNG", u"CIRCLENUM", u"Caps", u"CardText", u"DBCHAR",
    u"DBNUM1", u"DBNUM2", u"DBNUM3", u"DBNUM4", u"DollarText", u"FirstCap", u"GANADA", u"GB1", u"GB2", u"GB3",
    u"GB4", u"HEBREW1", u"HEBREW2", u"HINDIARABIC", u"HINDICARDTEXT", u"HINDILETTER1", u"HINDILETTER2", u"Hex",
    u"IROHA", u"KANJINUM1", u"KANJINUM2", u"KANJINUM3", u"Lower", u"MERGEFORMAT", u"OrdText", u"Ordinal", u"Roman",
    u"SBCHAR", u"THAIARABIC", u"THAICARDTEXT", u"THAILETTER", u"Upper", u"VIETCARDTEXT", u"ZODIAC1", u"ZODIAC2",
    u"ZODIAC3", u"alphabetic", u"roman",
};

// Keys are in capitals, because the argument is raised before the lookup. Values are spelled as in
// the table above. English names with small letters need an entry here too, as their raised form
// is not canonical: ARABIC leads to Arabic.
constexpr std::pair<std::u16string_view, std::u16string_view> FormatSwitchSynonymTable[] = {
    {u"ALLEINITIAL", u"Caps"}, {u"ALPHABETISCH", u"ALPHABETIC"}, {u"ARABE", u"Arabic"}, {u"ARABIC", u"Arabic"},
    {u"ARABICDASH", u"ArabicDash"}, {u"ARABISCH", u"Arabic"}, {u"CAPS", u"Caps"}, {u"CARDTEXT", u"CardText"},
    {u"COMFORMATO", u"MERGEFORMAT"}, {u"DOLLARTEXT", u"DollarText"}, {u"FIRSTCAP", u"FirstCap"},
    {u"FORMATVERBINDEN", u"MERGEFORMAT"}, {u"FUSIONFORMAT", u"MERGEFORMAT"}, {u"GROSSBUCHSTABEN", u"Upper"},
    {u"GROßSCHRIFT", u"Upper"}, {u"GRUNDTEXT", u"CardText"}, {u"HEX", u"Hex"}, {u"INITIAL", u"Caps"},
    {u"KLEINBUCHSTABEN", u"Lower"}, {u"KLEINSCHRIFT", u"Lower"}, {u"LOWER", u"Lower"}, {u"MINÚS", u"Lower"},
    {u"ORDINAL", u"Ordinal"}, {u"ORDNUNGSZAHL", u"Ordinal"}, {u"ORDTEXT", u"OrdText"}, {u"ROMAN", u"Roman"},
    {u"RÖMISCH", u"Roman"}, {u"SATZANFANGGROSS", u"FirstCap"}, {u"UPPER", u"Upper"},
    {u"WÄHRUNGSTEXT", u"DollarText"}, {u"ZEICHENFORMAT", u"CHARFORMAT"},
};

using enum HostListKind;
// Searched with the name as it is written, since its first letter decides between large and small
// numbering: Roman gives UpperRoman and roman gives LowerRoman.
constexpr std::pair<std::u16string_view, HostListKind> NumberFormatNameTable[] = {
    {u"ALPHABETIC", UpperLetter}, {u"ALPHABETISCH", UpperLetter}, {u"ARABIC", Arabic}, {u"ARABISCH", Arabic},
    {u"Alphabetic", UpperLetter}, {u"Arabic", Arabic}, {u"ROMAN", UpperRoman}, {u"Roman", UpperRoman},
    {u"RÖMISCH", UpperRoman}, {u"aLPHABETISCH", LowerLetter}, {u"alphabetic", LowerLetter},
    {u"alphabetisch", LowerLetter}, {u"roman", LowerRoman}, {u"rÖMISCH", LowerRoman}, {u"römisch", LowerRoman},
};
// clang-format on

constexpr std::u16string_view HiddenBookmarkPrefixTable[] = {u"_Hlk", u"_Hlt", u"_Ref", u"_Toc"};

// Catches a missing or extra keyword, but not two that have changed places; their order must
// follow the type numbers.
static_assert(std::size(FieldTypeTable) == FieldTypeCount);
static_assert(std::ranges::is_sorted(FormatSwitchNameTable));

// A linear search for the exact key, so these tables need no order. Nothing is returned for an
// unknown key.
template <typename Value, size_t Count>
std::optional<Value> Lookup(const std::pair<std::u16string_view, Value> (&table)[Count], std::u16string_view key)
{
    const auto* found = std::ranges::find(table, key, &std::pair<std::u16string_view, Value>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

bool IsFormatSwitchName(std::u16string_view name)
{
    return std::ranges::binary_search(FormatSwitchNameTable, name);
}

}  // namespace

// The comparison is exact, so the keyword must come in capitals. REF is at position 3 and gives
// type 3; an empty keyword matches the first entry and gives type 0.
FieldType FindFieldType(std::u16string_view keyword)
{
    const auto* found = std::ranges::find(FieldTypeTable, keyword);
    return found == std::end(FieldTypeTable) ? FieldType::Unknown : static_cast<FieldType>(found - FieldTypeTable);
}

// The index is not checked, so the type must be below FieldTypeCount. Some types have an empty
// keyword.
std::u16string_view KeywordOf(FieldType type)
{
    return FieldTypeTable[static_cast<size_t>(type)];
}

std::optional<HostListKind> FindNumberFormat(std::u16string_view name)
{
    return Lookup(NumberFormatNameTable, name);
}

// Canonical and unknown names come back unchanged. Others are raised and looked up: "arabic"
// becomes "Arabic", and "alphabetisch" becomes "alphabetic" by way of ALPHABETIC.
std::u16string NormalizeFormatSwitchName(std::u16string_view argument)
{
    const std::u16string upper = ToUpperAscii(argument);
    // The view may point into "upper", which must therefore live until the result is built.
    const auto name =
        IsFormatSwitchName(upper) ? std::optional<std::u16string_view>(upper) : Lookup(FormatSwitchSynonymTable, upper);
    // An empty argument leaves here as well, since no table has an empty name, so front() below
    // has a character to look at.
    if (IsFormatSwitchName(argument) || !name)
        return std::u16string(argument);
    // For these two the case of the name is the case of the numbers.
    const bool lowerCase = IsAsciiLower(argument.front()) && (name == u"ALPHABETIC" || name == u"Roman");
    return lowerCase ? ToLowerAscii(*name) : std::u16string(*name);
}

// Something must follow the prefix: "_Toc1" is hidden, "_Toc" alone is not. Case counts.
bool IsHiddenBookmarkName(std::u16string_view name)
{
    return std::ranges::any_of(HiddenBookmarkPrefixTable,
                               [&](std::u16string_view prefix) { return name.starts_with(prefix) && name != prefix; });
}

}  // namespace kvdocx
