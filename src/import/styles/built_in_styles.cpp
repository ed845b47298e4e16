/*
 * Maps style ids to the numbers that the host has for them, with one constant table and one
 * lookup. The table is ordered by id and not by number, following character codes: digits come
 * first and capitals come before small letters, so TOC9 stands ahead of Table3Deffects1, and
 * TableWeb3 ahead of TableofAuthorities. A new entry has to go into its place in that order, or
 * the static_assert stops the build. The numbers run from 0 to 266 with gaps, so a number that is
 * not there does not mean that an entry was misplaced.
 */
#include "import/styles/built_in_styles.h"

#include "foundation/vocabulary/name_table.h"

namespace kvdocx {
namespace {

// clang-format off
constexpr NamedValue BuiltInStyleTable[] = {
    {"111111", 109}, {"1ai", 108}, {"ArticleSection", 110}, {"BalloonText", 153}, {"Bibliography", 265},
    {"BlockText", 84}, {"BodyText", 66}, {"BodyText2", 80}, {"BodyText3", 81}, {"BodyTextFirstIndent", 77},
    {"BodyTextFirstIndent2", 78}, {"BodyTextIndent", 67}, {"BodyTextIndent2", 82}, {"BodyTextIndent3", 83},
    {"BookTitle", 264}, {"Caption", 34}, {"Closing", 63}, {"ColorfulGrid-Accent1", 189},
    {"ColorfulGrid-Accent2", 203}, {"ColorfulGrid-Accent3", 217}, {"ColorfulGrid-Accent4", 231},
    {"ColorfulGrid-Accent5", 245}, {"ColorfulGrid-Accent6", 259}, {"ColorfulList-Accent1", 188},
    {"ColorfulList-Accent2", 202}, {"ColorfulList-Accent3", 216}, {"ColorfulList-Accent4", 230},
    {"ColorfulList-Accent5", 244}, {"ColorfulList-Accent6", 258}, {"ColorfulShading-Accent1", 187},
    {"ColorfulShading-Accent2", 201}, {"ColorfulShading-Accent3", 215}, {"ColorfulShading-Accent4", 229},
    {"ColorfulShading-Accent5", 243}, {"ColorfulShading-Accent6", 257}, {"CommentReference", 39},
    {"CommentSubject", 106}, {"CommentText", 30}, {"DarkList-Accent1", 186}, {"DarkList-Accent2", 200},
    {"DarkList-Accent3", 214}, {"DarkList-Accent4", 228}, {"DarkList-Accent5", 242}, {"DarkList-Accent6", 256},
    {"Date", 76}, {"DefaultParagraphFont", 65}, {"DocumentMap", 89}, {"E-mailSignature", 91}, {"Emphasis", 88},
    {"EndnoteReference", 42}, {"EndnoteText", 43}, {"EnvelopeAddress", 36}, {"EnvelopeReturn", 37},
    {"FollowedHyperlink", 86}, {"Footer", 32}, {"FootnoteReference", 38}, {"FootnoteText", 29}, {"HTMLAcronym", 95},
    {"HTMLAddress", 96}, {"HTMLCite", 97}, {"HTMLCode", 98}, {"HTMLDefinition", 99}, {"HTMLKeyboard", 100},
    {"HTMLPreformatted", 101}, {"HTMLSample", 102}, {"HTMLTypewriter", 103}, {"HTMLVariable", 104}, {"Header", 31},
    {"Heading1", 1}, {"Heading2", 2}, {"Heading3", 3}, {"Heading4", 4}, {"Heading5", 5}, {"Heading6", 6},
    {"Heading7", 7}, {"Heading8", 8}, {"Heading9", 9}, {"Hyperlink", 85}, {"Index1", 10}, {"Index2", 11},
    {"Index3", 12}, {"Index4", 13}, {"Index5", 14}, {"Index6", 15}, {"Index7", 16}, {"Index8", 17}, {"Index9", 18},
    {"IndexHeading", 33}, {"IntenseEmphasis", 261}, {"IntenseQuote", 181}, {"IntenseReference", 263},
    {"LightGrid-Accent2", 192}, {"LightGrid-Accent3", 206}, {"LightGrid-Accent4", 220}, {"LightGrid-Accent5", 234},
    {"LightGrid-Accent6", 248}, {"LightList-Accent2", 191}, {"LightList-Accent3", 205}, {"LightList-Accent4", 219},
    {"LightList-Accent5", 233}, {"LightList-Accent6", 247}, {"LightShading-Accent2", 190},
    {"LightShading-Accent3", 204}, {"LightShading-Accent4", 218}, {"LightShading-Accent5", 232},
    {"LightShading-Accent6", 246}, {"LineNumber", 40}, {"List", 47}, {"List2", 50}, {"List3", 51}, {"List4", 52},
    {"List5", 53}, {"ListBullet", 48}, {"ListBullet2", 54}, {"ListBullet3", 55}, {"ListBullet4", 56},
    {"ListBullet5", 57}, {"ListContinue", 68}, {"ListContinue2", 69}, {"ListContinue3", 70}, {"ListContinue4", 71},
    {"ListContinue5", 72}, {"ListNumber", 49}, {"ListNumber2", 58}, {"ListNumber3", 59}, {"ListNumber4", 60},
    {"ListNumber5", 61}, {"ListParagraph", 179}, {"MacroText", 45}, {"MediumGrid1-Accent1", 183},
    {"MediumGrid1-Accent2", 197}, {"MediumGrid1-Accent3", 211}, {"MediumGrid1-Accent4", 225},
    {"MediumGrid1-Accent5", 239}, {"MediumGrid1-Accent6", 253}, {"MediumGrid2-Accent1", 184},
    {"MediumGrid2-Accent2", 198}, {"MediumGrid2-Accent3", 212}, {"MediumGrid2-Accent4", 226},
    {"MediumGrid2-Accent5", 240}, {"MediumGrid2-Accent6", 254}, {"MediumGrid3-Accent1", 185},
    {"MediumGrid3-Accent2", 199}, {"MediumGrid3-Accent3", 213}, {"MediumGrid3-Accent4", 227},
    {"MediumGrid3-Accent5", 241}, {"MediumGrid3-Accent6", 255}, {"MediumList1-Accent2", 195},
    {"MediumList1-Accent3", 209}, {"MediumList1-Accent4", 223}, {"MediumList1-Accent5", 237},
    {"MediumList1-Accent6", 251}, {"MediumList2-Accent1", 182}, {"MediumList2-Accent2", 196},
    {"MediumList2-Accent3", 210}, {"MediumList2-Accent4", 224}, {"MediumList2-Accent5", 238},
    {"MediumList2-Accent6", 252}, {"MediumShading1-Accent2", 193}, {"MediumShading1-Accent3", 207},
    {"MediumShading1-Accent4", 221}, {"MediumShading1-Accent5", 235}, {"MediumShading1-Accent6", 249},
    {"MediumShading2-Accent2", 194}, {"MediumShading2-Accent3", 208}, {"MediumShading2-Accent4", 222},
    {"MediumShading2-Accent5", 236}, {"MediumShading2-Accent6", 250}, {"MessageHeader", 73}, {"NoList", 107},
    {"NoSpacing", 157}, {"Normal", 0}, {"NormalIndent", 28}, {"NormalWeb", 94}, {"NoteHeading", 79},
    {"PageNumber", 41}, {"PlaceholderText", 156}, {"PlainText", 90}, {"Quote", 180}, {"Revision", 178},
    {"Salutation", 75}, {"Signature", 64}, {"Strong", 87}, {"Subtitle", 74}, {"SubtleEmphasis", 260},
    {"SubtleReference", 262}, {"TOAHeading", 46}, {"TOC1", 19}, {"TOC2", 20}, {"TOC3", 21}, {"TOC4", 22},
    {"TOC5", 23}, {"TOC6", 24}, {"TOC7", 25}, {"TOC8", 26}, {"TOC9", 27}, {"TOCHeading", 266},
    {"Table3Deffects1", 142}, {"Table3Deffects2", 143}, {"Table3Deffects3", 144}, {"TableClassic1", 114},
    {"TableClassic2", 115}, {"TableClassic3", 116}, {"TableClassic4", 117}, {"TableColorful1", 118},
    {"TableColorful2", 119}, {"TableColorful3", 120}, {"TableColumns1", 121}, {"TableColumns2", 122},
    {"TableColumns3", 123}, {"TableColumns4", 124}, {"TableColumns5", 125}, {"TableContemporary", 145},
    {"TableElegant", 146}, {"TableGrid", 154}, {"TableGrid1", 126}, {"TableGrid2", 127}, {"TableGrid3", 128},
    {"TableGrid4", 129}, {"TableGrid5", 130}, {"TableGrid6", 131}, {"TableGrid7", 132}, {"TableGrid8", 133},
    {"TableList1", 134}, {"TableList2", 135}, {"TableList3", 136}, {"TableList4", 137}, {"TableList5", 138},
    {"TableList6", 139}, {"TableList7", 140}, {"TableList8", 141}, {"TableNormal", 105}, {"TableProfessional", 147},
    {"TableSimple1", 111}, {"TableSimple2", 112}, {"TableSimple3", 113}, {"TableSubtle1", 148}, {"TableSubtle2", 149},
    {"TableTheme", 155}, {"TableWeb1", 150}, {"TableWeb2", 151}, {"TableWeb3", 152}, {"TableofAuthorities", 44},
    {"TableofFigures", 35}, {"Title", 62}, {"z-BottomofForm", 93}, {"z-TopofForm", 92},
};
// clang-format on
static_assert(IsSorted(BuiltInStyleTable));

}  // namespace

// Returns the number for an id, or an empty optional for an id that is not in the table. Zero is a
// real answer, the number of Normal, so a caller must test whether there is a value and not
// whether it is nonzero. StyleConverter does this with a style's builtInNumber: has_value() sets
// isBuiltIn, and a 0 is filled in where there is no number. For example, Heading1 gives 1, TOC1
// gives 19 and DefaultParagraphFont gives 65, the number by which IsConverted keeps that style out
// of the host's records.
std::optional<uint32_t> FindBuiltInStyle(std::u16string_view styleId)
{
    // Numbers in the table have to fit in 16 bits, because StyleConverter casts them to uint16_t;
    // the largest is 266. Two of them are repeated as constants in the header, 0 for Normal and 65
    // for DefaultParagraphFont, and must change together with their entries. In the families with
    // accents the number rises by 14 from one accent to the next, as with ColorfulGrid at 189, 203
    // and 217, which helps when checking an entry by eye.
    return FindNamedValue(styleId, BuiltInStyleTable);
}

}  // namespace kvdocx
