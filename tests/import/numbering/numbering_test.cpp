/*
 * Builds small numbering parts from XML fragments, imports them and checks the list format that
 * each paragraph ends up with. Level texts go into an abstract list, a num points to that list,
 * and the body paragraphs point to the num; ListDocument joins the three. ShownNumbers replays the
 * imported formats in order, so that a test can compare a string such as 1ab2a instead of single
 * fields. Some tests also export the imported block and import it again, and expect the same
 * numbers or formats.
 */
#include "support/filter.h"

#include <map>
#include <ranges>

namespace kvdocx::test {
namespace {

using List = ParagraphListFormat;

// A placeholder counts levels from 1 while index counts from 0, so level 1 shows its own number
// with %2. The raw XML in more follows the level text.
std::string Level(int index, const std::string& format, const std::string& text, const std::string& more = {})
{
    return Element("w:lvl", "<w:numFmt w:val='" + format + "'/><w:lvlText w:val='" + text + "'/>" + more,
                   "w:ilvl='" + std::to_string(index) + "'");
}

std::string Num(int id, const std::string& overrides = {}, const std::string& abstractId = "0")
{
    return Element("w:num", "<w:abstractNumId w:val='" + abstractId + "'/>" + overrides,
                   "w:numId='" + std::to_string(id) + "'");
}

std::string NumberingProperties(int level, int num = 1)
{
    return "<w:numPr><w:ilvl w:val='" + std::to_string(level) + "'/><w:numId w:val='" + std::to_string(num) +
           "'/></w:numPr>";
}

std::string Item(int level, int num = 1)
{
    return TextParagraph("x", NumberingProperties(level, num));
}

std::string Items(const std::vector<int>& levels)
{
    std::string body;
    for (const int level : levels)
        body += Item(level);
    return body;
}

// Abstract list 0 and num 1 are always there, which the defaults of Num and Item rely on. What
// moreNums holds comes after num 1 and may include further abstract lists.
DocxBuilder ListDocument(const std::string& body, const std::string& levels, const std::string& moreNums = {})
{
    return DocxBuilder(body).Numbering(Element("w:abstractNum", levels, "w:abstractNumId='0'") + Num(1) + moreNums);
}

const std::string ThreeLevels =
    Level(0, "decimal", "%1.") + Level(1, "lowerLetter", "%2)") + Level(2, "decimal", "%3.");

// Counts as the host does: a paragraph continues its level unless it restarts it.
std::string ShownNumbers(const ImportedStory& story)
{
    std::map<int, int> numbers;
    std::string shown;
    for (const ImportedParagraph& paragraph : story.paragraphs) {
        const List list = paragraph.list;
        if (!list.IsList())
            continue;
        // A paragraph ends the count of the levels below its own. In 0, 1, 1, 0, 1 the second
        // level 0 drops level 1, whose next paragraph then shows its counter, a, instead of c.
        numbers.erase(numbers.upper_bound(+list.level), numbers.end());
        int& number = numbers[+list.level];
        number = number == 0 || (list.flags & List::Restart) != 0 ? list.counter : number + 1;
        shown += static_cast<char>((list.kind == HostListKind::LowerLetter ? 'a' : '1') + number - 1);
    }
    return shown;
}

TEST(Numbering, CountsAlikeBeforeAndAfterARoundTrip)
{
    const std::string fromFive = Num(2, "<w:lvlOverride w:ilvl='0'><w:startOverride w:val='5'/></w:lvlOverride>");
    // A level that is skipped still counts. In 1, 0 the first paragraph uses up number 1 of level
    // 0, which then shows 2, and in 0, 2, 1 the level 2 paragraph uses up a, which leaves b. Num 2
    // shares the abstract list with num 1, but its override starts it at 5.
    const std::pair<std::string, std::string> cases[] = {
        {Items({0, 1, 1, 0, 1}), "1ab2a"},
        {Items({1, 0}), "a2"},
        {Items({0, 2, 1}), "11b"},
        {Items({0, 2, 0, 1}), "112a"},
        {Item(0) + TextParagraph("between") + Item(0), "12"},
        {Items({0, 0}) + Item(0, 2) + Item(0, 2), "1256"},
    };
    for (const auto& [body, numbers] : cases) {
        const std::string block = ImportBytes(ListDocument(body, ThreeLevels, fromFive).Build());
        EXPECT_EQ(ShownNumbers(ImportedDocument::Read(block)), numbers);
        EXPECT_EQ(ShownNumbers(ImportedDocument::Read(ImportBytes(ExportBytes(block)))), numbers);
    }
}

TEST(Numbering, GivesConsecutiveParagraphsTheNumberOfTheFirst)
{
    // The counter holds the number the run began with, not the paragraph's own: the third
    // paragraph shows 3 but stores 1 and continues. Comparing the whole flags also rules out a
    // restart.
    const List list = Import(ListDocument(Items({0, 0, 0}), ThreeLevels)).paragraphs.at(2).list;
    EXPECT_EQ(+list.counter, 1);
    EXPECT_EQ(+list.flags, List::Continue | List::OwnNumberOnly);
}

TEST(Numbering, CountsOnWhereALevelNeverRestarts)
{
    const std::string levels = Level(0, "decimal", "%1") + Level(1, "lowerLetter", "%2", "<w:lvlRestart w:val='0'/>");
    // ShownNumbers forgets level 1 at the second level 0 paragraph, so the b can only come from a
    // counter of 2 in the imported format.
    EXPECT_EQ(ShownNumbers(Import(ListDocument(Items({0, 1, 0, 1}), levels))), "1a2b");
}

TEST(Numbering, SplitsTheLevelTextAroundTheNumber)
{
    // The own number is %2. The lowest host version keeps one character on either side, so "Step "
    // and " of" shrink to the spaces next to the number. In %1.%2.%3 the first full stop goes with
    // the number above, whose level text is "%1.", and %3 is deeper and left out. In the same way
    // %1.--%2 keeps just the two hyphens.
    const std::tuple<std::string, uint16_t, std::u16string, std::u16string> cases[] = {
        {"(%2)", HostVersion1500, u"(", u")"},
        {"Step %2 of", HostVersion1500, u"Step ", u" of"},
        {"Step %2 of", KV_LOWEST_HOST_VERSION, u" ", u" "},
        {"%1.%2.%3", HostVersion1500, u"", u"."},
        {"%1.--%2", HostVersion1500, u"--", u""},
        {"%2" + std::string(100'000, 'x'), HostVersion1500, u"", std::u16string(List::MaxTextLength - 2, u'x')},
        // Of the text before another number the host keeps one character: never half of a pair.
        {"%2\xF0\x9F\x98\x80%1", HostVersion1500, u"", u"\U0001F600"},
        {"%2\xF0\x9F\x98\x80%1", KV_LOWEST_HOST_VERSION, u"", u""},
        {"%2\xF0\x9F\x98\x80", KV_LOWEST_HOST_VERSION, u"", u""},
    };
    for (const auto& [text, version, prefix, suffix] : cases) {
        const auto docx = ListDocument(Item(1), Level(0, "decimal", "%1.") + Level(1, "decimal", text));
        const ImportedParagraph paragraph = Import(docx, {.version = version}).paragraphs.at(0);
        EXPECT_EQ(paragraph.listPrefix, prefix);
        EXPECT_EQ(paragraph.listSuffix, suffix);
        // Only a higher number in front of the own one sets the flag. The texts with %1 behind %2
        // show level 0 too, but leave it clear.
        EXPECT_EQ((paragraph.list.flags & List::ShowHigherLevels) != 0, text.starts_with("%1"));
    }
    EXPECT_THAT(RoundTrip(ListDocument(Item(0), Level(0, "decimal", "Step %1 of"))).Numbering(),
                HasSubstr("<w:lvlText w:val='Step %1 of'/>"));
}

TEST(Numbering, CutsALongLevelTextAroundItsNumber)
{
    const auto repeat = [](const auto& piece, int count) {
        std::remove_cvref_t<decltype(piece)> text;
        for (int copy = 0; copy < count; ++copy)
            text += piece;
        return text;
    };
    const auto x = [](size_t count) { return std::u16string(count, u'x'); };
    // Prefix and suffix share 253 UTF-16 units. 300 characters on both sides are cut to 126 and
    // 127, while a short side stays whole and leaves the rest to the other: 2 and 251, or 252 and
    // 1. Of 150 emojis 126 stay, which is 252 units, because one more unit would be half a pair.
    const std::tuple<std::string, std::u16string, std::u16string> cases[] = {
        {std::string(254, 'x') + "%2.", x(252), u"."},
        {std::string(300, 'x') + "%2" + std::string(300, 'y'), x(126), std::u16string(127, u'y')},
        {"xx%2" + std::string(300, 'y'), x(2), std::u16string(251, u'y')},
        {"%1" + std::string(251, 'x') + "%2.", x(251), u"."},
        {repeat(std::string("\xF0\x9F\x98\x80"), 150) + "%2", repeat(std::u16string(u"\U0001F600"), 126), u""},
    };
    for (const auto& [text, prefix, suffix] : cases) {
        const auto docx = ListDocument(Item(1), Level(0, "decimal", "%1.") + Level(1, "decimal", text));
        const ImportedParagraph paragraph = Import(docx).paragraphs.at(0);
        EXPECT_EQ(paragraph.list.kind, HostListKind::Arabic);
        EXPECT_EQ(paragraph.text, u"x");
        EXPECT_EQ(paragraph.listPrefix, prefix);
        EXPECT_EQ(paragraph.listSuffix, suffix);
    }
}

// Leaving out a deeper level's number can bring a "%" and a digit together, which stay text.
TEST(Numbering, TakesWhatLeavingOutADeeperNumberJoinsForText)
{
    const auto import = [](int level, const std::string& text) {
        // The text under test goes to the level that the paragraphs use, and the other level gets
        // an ordinary number. Two paragraphs are needed to show that counting goes on.
        return Import(ListDocument(Items({level, level}), Level(0, "decimal", level == 0 ? text : "%1.") +
                                                              Level(1, "decimal", level == 0 ? "%2." : text)));
    };
    // In %%22%1 the %2 goes, which leaves % and 2 side by side before the own number, so the
    // prefix is the text %2. In the second case the joined %2 looks just like the own number of
    // level 1, which follows it.
    const std::tuple<int, std::string, std::u16string, std::u16string> cases[] = {
        {0, "%%22%1", u"%2", u""},
        {1, "%%32%2.", u"%2", u"."},
        {0, "%1.%%22x", u"", u".%2x"},
    };
    for (const auto& [level, text, prefix, suffix] : cases) {
        const ImportedStory document = import(level, text);
        EXPECT_EQ(ShownNumbers(document), "12") << text;
        for (const ImportedParagraph& paragraph : {document.paragraphs.at(0), document.paragraphs.at(1)}) {
            EXPECT_EQ(paragraph.list.kind, HostListKind::Arabic) << text;
            EXPECT_EQ(paragraph.listPrefix, prefix) << text;
            EXPECT_EQ(paragraph.listSuffix, suffix) << text;
        }
    }

    // Here the join gives a%1b. Its %1 stays text too, so the level has no number and must end up
    // like a1b, which never had one.
    const ImportedParagraph joined = import(0, "a%%21b").paragraphs.at(0);
    const ImportedParagraph plain = import(0, "a1b").paragraphs.at(0);
    EXPECT_EQ(std::tuple(joined.list.kind, joined.listPrefix), std::tuple(plain.list.kind, plain.listPrefix));
}

// Legal numbering shows a level of format none as a number; otherwise its text goes into the story from its start.
TEST(Numbering, KeepsTheStartOfALongLevelTextThatShowsNoNumber)
{
    // 254 letters, the number and the full stop are too long together, so with legal numbering the
    // prefix loses two letters and the full stop stays.
    const std::string text = std::string(254, 'x') + "%1.";
    const ImportedParagraph legal =
        Import(ListDocument(Item(0), Level(0, "none", text, "<w:isLgl/>"))).paragraphs.at(0);
    EXPECT_EQ(legal.list.kind, HostListKind::Arabic);
    EXPECT_EQ(legal.listPrefix, std::u16string(252, u'x'));
    EXPECT_EQ(legal.listSuffix, u".");

    // The text in the story ends after 255 characters. The own %1 shows nothing but still takes up
    // room, which costs the full stop behind it. The deeper %2 takes none, so 254 letters and the
    // full stop fit. The levels set no w:suff, hence the tab.
    const std::tuple<std::string, std::u16string> cases[] = {
        {text, std::u16string(254, u'x')},
        {std::string(254, 'x') + "%2.", std::u16string(254, u'x') + u"."},
        {"%2%2%2%2%2" + std::string(300, 'x'), std::u16string(255, u'x')},
    };
    for (const auto& [level, story] : cases)
        EXPECT_EQ(Import(ListDocument(Item(0), Level(0, "none", level))).paragraphs.at(0).text, story + u"\tx")
            << level;
}

TEST(Numbering, DrawsBulletsInTheSymbolFont)
{
    const std::string levels = Level(0, "bullet", "&#x2022;") +
                               Level(1, "bullet", "&#xF0A8;",
                                     "<w:rPr><w:rFonts w:ascii='Symbol' w:hAnsi='Symbol'/><w:sz w:val='30'/></w:rPr>");
    const auto document = Import(ListDocument(Items({0, 1}), levels));
    const List plain = document.paragraphs.at(0).list;
    const List symbol = document.paragraphs.at(1).list;
    // A level without a size of its own stores -1. w:sz counts half-points and bulletSize
    // twentieths of a point, so 30 becomes 300. Of F0A8 the low byte A8 remains.
    EXPECT_EQ(std::pair(+plain.bullet, +plain.bulletSize), std::pair(0xB7, -1));
    EXPECT_EQ(std::pair(+symbol.bullet, +symbol.bulletSize), std::pair(0xA8, 300));
}

// So does a numbered level without a number of its own.
TEST(Numbering, PutsTheTextOfAnUnnumberedLevelIntoTheStory)
{
    // What decides is whether the text holds the level's own placeholder: "179." looks like a
    // number but is plain text. Even an empty text brings the space that w:suff asks for.
    const std::tuple<std::string, std::string, std::u16string> cases[] = {
        {"none", "Note:", u"Note: x"},
        {"decimal", "179.", u"179. x"},
        {"lowerRoman", "", u" x"},
    };
    for (const auto& [format, text, story] : cases) {
        const auto document = Import(ListDocument(Item(0), Level(0, format, text, "<w:suff w:val='space'/>")));
        EXPECT_EQ(document.paragraphs.at(0).text, story) << format;
        EXPECT_EQ(ShownNumbers(document), "") << format;
    }
}

std::string AbstractNum(int id, const std::string& levels)
{
    return Element("w:abstractNum", levels, "w:abstractNumId='" + std::to_string(id) + "'");
}

// Numbers that end in ")", "." and nothing, the second level of the last two showing the first.
const std::string ListsOfThreeSuffixes = AbstractNum(0, Level(0, "decimal", "%1)") + Level(1, "decimal", "%2)")) +
                                         AbstractNum(1, Level(0, "decimal", "%1.") + Level(1, "decimal", "%1.%2.")) +
                                         AbstractNum(2, Level(0, "decimal", "%1") + Level(1, "decimal", "%1.%2")) +
                                         Num(1) + Num(2, {}, "1") + Num(3, {}, "2");

// The text between a higher level's number and the own one loses what the number above ends with. That comes from the
// list's own level once the list has numbered a paragraph there, and until then from the paragraph above.
TEST(Numbering, ShowsTheNumberAboveWithTheSuffixOfItsLevel)
{
    // Nums 1, 2 and 3 use abstract lists 0, 1 and 2. In the third case num 3 has numbered level 0
    // itself, without a suffix, so its full stop stays although the paragraph above ends with one.
    // In the last case it has not, so the number above is that of num 2, and the full stop goes.
    const std::pair<std::string, char16_t> cases[] = {
        {Item(0, 1) + TextParagraph("between") + Item(1, 2), u'.'},
        {Item(0, 1) + Item(0, 99) + Item(1, 2), u'\0'},
        {Item(0, 3) + Item(1, 3) + Item(0, 2) + Item(1, 3), u'.'},
        {Item(0, 2) + Item(1, 3), u'\0'},
    };
    for (const auto& [body, before] : cases) {
        const ImportedStory document = Import(DocxBuilder(body).Numbering(ListsOfThreeSuffixes));
        const auto last = std::find_if(document.paragraphs.rbegin(), document.paragraphs.rend(),
                                       [](const ImportedParagraph& paragraph) { return paragraph.list.IsList(); });
        ASSERT_NE(last, document.paragraphs.rend()) << body;
        EXPECT_EQ(last->list.characterBefore, before) << body;
    }
}

// What a round trip writes numbers each paragraph as the host does, where it continues a level after the level above,
// starts a list of its own at a number, or shows the number of another list's paragraph above. A paragraph that names
// no list is written without one, so that what follows it settles only after the first trip.
TEST(Numbering, KeepsEveryListFormatThroughARoundTrip)
{
    // w:lvlRestart counts from 1, so its 1 names level 0, and a level 1 paragraph does not restart
    // level 2. In 0, 1, 2, 2, 1, 2 the last paragraph is therefore the third of its level.
    const std::string restartsAfterTheFirst = Level(2, "upperRoman", "%1.%2.%3", "<w:lvlRestart w:val='1'/>");
    const std::string outline =
        Level(0, "decimal", "%1") + Level(1, "decimal", "%1.%2") + Level(2, "decimal", "%1.%2.%3");
    const std::string fromThree =
        AbstractNum(1, Level(0, "decimal", "%1", "<w:start w:val='3'/>") + Level(1, "decimal", "%1.%2") +
                           Level(2, "decimal", "%1.%2.%3", "<w:start w:val='3'/>"));
    const std::string fromTwo = AbstractNum(1, Level(0, "decimal", "%1", "<w:start w:val='2'/>") +
                                                   Level(1, "decimal", "%1.%2", "<w:start w:val='2'/>"));
    const std::pair<DocxBuilder, int> cases[] = {
        {ListDocument(Items({0, 1, 2, 2, 1, 2}),
                      Level(0, "decimal", "%1") + Level(1, "lowerLetter", "%1.%2") + restartsAfterTheFirst),
         0},
        {ListDocument(Items({0, 1, 2, 0, 1, 0}) + Item(2, 2), outline, fromThree + Num(2, {}, "1")), 0},
        {ListDocument(Items({0, 0}) + Item(1, 2) + Item(1, 2), Level(0, "decimal", "%1."), fromTwo + Num(2, {}, "1")),
         0},
        {ListDocument(Items({0, 1}) + Item(0, 2) + Item(1), outline,
                      AbstractNum(1, Level(0, "decimal", "%1.")) + Num(2, {}, "1")),
         0},
        {DocxBuilder(Item(0, 1) + TextParagraph("between") + Item(1, 2)).Numbering(ListsOfThreeSuffixes), 0},
        {DocxBuilder(Item(0, 1) + Item(0, 99) + Item(1, 2)).Numbering(ListsOfThreeSuffixes), 1},
    };
    const auto formats = [](const std::string& block) {
        // Comparing the stored fields is stricter than ShownNumbers: a restart at the number that
        // would have come anyway shows the same but differs here.
        std::vector<std::tuple<HostListKind, int, int, int, std::u16string>> lists;
        for (const ImportedParagraph& paragraph : ImportedDocument::Read(block).paragraphs)
            lists.emplace_back(paragraph.list.kind, paragraph.list.level, paragraph.list.flags, paragraph.list.counter,
                               paragraph.listPrefix);
        return lists;
    };
    for (const auto& [docx, tripsToSettle] : cases) {
        std::string block = ImportBytes(docx.Build());
        for (int trip = 0; trip < tripsToSettle; ++trip)
            block = ImportBytes(ExportBytes(block));
        EXPECT_EQ(formats(ImportBytes(ExportBytes(block))), formats(block)) << tripsToSettle;
    }
}

TEST(Numbering, InAStyleUsesUpNoNumber)
{
    const auto document = Import(ListDocument(TextParagraph("x", "<w:pStyle w:val='Step'/>"),
                                              Level(0, "decimal", "%1", "<w:pPr><w:ind w:left='500'/></w:pPr>"))
                                     .Styles("<w:style w:type='paragraph' w:styleId='Step'><w:name w:val='Step'/>" +
                                             Element("w:pPr", NumberingProperties(0)) + "</w:style>"));
    EXPECT_TRUE(document.Style(u"Step").list.list.IsList());
    // If reading the style had used up a number, the paragraph would show 2.
    EXPECT_EQ(ShownNumbers(document), "1");
    EXPECT_EQ(+document.paragraphs.at(0).format.leftIndent, 500);
}

TEST(Numbering, IgnoresLevelsAndListsThatDoNotExist)
{
    // Num 3 points to a list that does not exist but brings level 1 along itself, which is enough
    // to number with.
    const std::string ownLevel = Element("w:lvlOverride", Level(1, "lowerLetter", "%1%2"), "w:ilvl='1'");
    const std::string nums = Num(-2, "<w:lvlOverride w:ilvl='-1'/>", "2147483647") + Num(3, ownLevel, "-1");
    // Levels run from 0 to 8. Of these paragraphs only the last two find one: num 3 has nothing at
    // level 0, and -2 and INT32_MAX lead to no list.
    const std::string body = Items({-1, 9}) + Item(0, INT32_MAX) + Item(0, -2) + Item(0, 3) + Item(1, 3) + Item(1, 3);
    EXPECT_EQ(ShownNumbers(Import(ListDocument(body, Level(-1, "decimal", "%1") + Level(9, "decimal", "%1"), nums))),
              "ab");
}

}  // namespace
}  // namespace kvdocx::test
