/*
 * Checks which numbering instances and definitions are written for sequences of list paragraphs,
 * and the numbers they start from. Number, Bullet and Counted describe one paragraph's list,
 * ExportLists turns a sequence of them into a document, and Values gathers the ids or start values
 * to compare as a line of text. The order of the paragraphs matters, because the list chosen for
 * one depends on the levels and numbers reached before it.
 */
#include "support/filter.h"

namespace kvdocx::test {
namespace {

using List = ParagraphListFormat;

List Number(int16_t level, uint16_t flags = 0, char16_t after = u'.')
{
    return {.kind = HostListKind::Arabic,
            .level = level,
            .followCharacter = u'\t',
            .flags = flags,
            .counter = 3,
            .characterAfter = after};
}

List Bullet(int16_t level, uint8_t bullet = 0)
{
    return {.kind = HostListKind::Bullet, .level = level, .bullet = bullet};
}

// Each entry becomes one paragraph with the same indents, and an empty entry becomes a paragraph
// outside any list. The block holds a single string, "Step ".
ExportedPackage ExportLists(const std::vector<List>& lists)
{
    BlockBuilder block;
    for (const List& list : lists)
        block.Format({.format = {.leftIndent = 720, .firstLineIndent = -360}, .list = list}).Text(u"x\n");
    return ExportBlock(block.Format({}).Strings({u"Step "}));
}

std::string Values(const std::string& xml, const std::string& name)
{
    std::string values;
    for (const std::string& element : Elements(xml, name))
        values += (values.empty() ? "" : " ") + Attribute(element, "w:val");
    return values;
}

TEST(Lists, ShareInstancesAndDefinitionsWhereTheyCan)
{
    // Each case gives the instance of each list paragraph, then the definition of each instance. A
    // plain paragraph does not end a list, and a restart needs a new instance and definition. A
    // different character after the number gives a second instance of the same definition. A
    // bullet on level 10 still shares instance 1 with one on level 1.
    const std::tuple<std::vector<List>, std::string, std::string> cases[] = {
        {{Number(1), Number(2), {}, Number(1)}, "1 1 1", "0"},
        {{Number(1), Number(1, List::Restart), Number(1)}, "1 2 2", "0 1"},
        {{Number(1), Number(3), Number(2)}, "1 1 2", "0 1"},
        {{Number(1), Number(1, 0, u')'), Number(1), Number(1, 0, u')')}, "1 2 1 2", "0 0"},
        {{Number(1), Number(1, List::ShowHigherLevels), Number(1)}, "1 2 1", "0 1"},
        {{Bullet(1), Bullet(1, 0xA8), Bullet(10), Bullet(1)}, "1 2 1 1", "0 1"},
    };
    for (const auto& [lists, instances, definitions] : cases) {
        const ExportedPackage package = ExportLists(lists);
        EXPECT_EQ(Values(package.Body(), "w:numId"), instances);
        EXPECT_EQ(Values(package.Numbering(), "w:abstractNumId"), definitions) << instances;
    }
    // A number on level 10 has no counterpart among the nine levels of the format, so no numbering
    // is written.
    EXPECT_FALSE(ExportLists({Number(10)}).Has("word/numbering.xml"));
}

TEST(Lists, DescribeALevelInTheSchemasOrder)
{
    List list = Number(1, 0, u')');
    // String indexes count from one, so prefix 1 is "Step " and suffix 2 has no string. The text
    // becomes 'Step %1', without the ')' of characterAfter.
    list.prefix = 1;
    list.suffix = 2;  // beyond the strings
    EXPECT_THAT(ExportLists({list}).Numbering(),
                HasSubstr("<w:multiLevelType w:val='singleLevel'/><w:lvl w:ilvl='0'><w:start w:val='3'/>"
                          "<w:numFmt w:val='decimal'/><w:suff w:val='tab'/><w:lvlText w:val='Step %1'/>"
                          "<w:pPr><w:tabs><w:tab w:val='num' w:pos='720'/></w:tabs>"
                          "<w:ind w:left='720' w:hanging='360'/></w:pPr><w:rPr>"));
}

List Counted(int16_t level, uint16_t counter, uint16_t flags = List::Continue | List::ShowHigherLevels)
{
    List list = Number(level, flags, u'\0');
    list.counter = counter;
    return list;
}

// A reader of the numbering counts each paragraph to the number that the host shows.
TEST(Lists, GiveEachParagraphTheNumberThatTheHostShows)
{
    const uint16_t ordinary = List::Continue | List::OwnNumberOnly;
    // The starts are read from the last definition, one for each of its nine levels. In the second
    // case the new list must show 2.1.3, so its first three levels start at 2, 1 and 3.
    const std::tuple<std::vector<List>, std::string, std::string, std::string> cases[] = {
        // 1, 1.a, 1.a.I, 1.a.II, 1.b, 1.b.III: the third level restarts only after the first
        {{Counted(1, 1), Counted(2, 1), Counted(3, 1), Counted(3, 1), Counted(2, 1), Counted(3, 3)},
         "1 1 1 1 1 1",
         "1 1 1 1 1 1 1 1 1",
         "1"},
        // 1, 1.1.1, 2, 2.1.3: a list of its own, under the numbers reached
        {{Counted(1, 1), Counted(3, 1), Counted(1, 1), Counted(3, 3)}, "1 1 1 2", "2 1 3 1 1 1 1 1 1", ""},
        // 1., 2., 2.2: outline numbering shows the number that ordinary numbering reached
        {{Counted(1, 1, ordinary), Counted(1, 1, ordinary), Counted(2, 2)}, "1 1 2", "2 2 1 1 1 1 1 1 1", ""},
        // 1, 1.1, 2, 2.1, 3, 3.2: going on after the first level would have made 2.1 into 2.2
        {{Counted(1, 1), Counted(2, 1), Counted(1, 1), Counted(2, 1), Counted(1, 1), Counted(2, 2)},
         "1 1 1 1 1 2",
         "3 2 1 1 1 1 1 1 1",
         ""},
        // 1, 1.1, 1.2, 2, a third-level item, 3, 3.3: going on after the first level, the second is not restarted
        // by the item that skips it, and counts on from 1.2
        {{Counted(1, 1), Counted(2, 1), Counted(2, 1), Counted(1, 1), Counted(3, 1), Counted(1, 1), Counted(2, 3)},
         "1 1 1 1 1 1 1",
         "1 1 1 1 1 1 1 1 1",
         "0"},
    };
    for (const auto& [lists, instances, starts, restart] : cases) {
        const ExportedPackage package = ExportLists(lists);
        const std::vector<std::string> definitions = Elements(package.Numbering(), "w:abstractNum");
        EXPECT_EQ(Values(package.Body(), "w:numId"), instances);
        EXPECT_EQ(Values(definitions.back(), "w:start"), starts) << instances;
        EXPECT_EQ(Values(package.Numbering(), "w:lvlRestart"), restart) << instances;
    }
}

TEST(Lists, RestartedBelowTheTopGoOnUnderTheNumberReached)
{
    const List top = Number(1, List::ShowHigherLevels);
    const auto package = ExportLists({top, top, Number(2, List::ShowHigherLevels | List::Restart, u')')});
    const std::string definition = Elements(package.Numbering(), "w:abstractNum").at(1);
    // The two top items show 3 and 4, so the new definition starts its first level at 4, and its
    // second at the paragraph's own counter of 3.
    EXPECT_EQ(Values(definition, "w:start"), "4 3 1 1 1 1 1 1 1");
    EXPECT_THAT(Values(definition, "w:lvlText"), StartsWith("%1. %1.%2) %1.%2)%3. "));
}

}  // namespace
}  // namespace kvdocx::test
