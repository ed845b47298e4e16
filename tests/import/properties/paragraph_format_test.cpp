// A paragraph's alignment, indents, spacing, borders and tab stops in the host's terms.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

// The text "a" is there so that the paragraph isn't empty, and at(0) throws if the import yields
// no paragraph.
HostParagraphFormat FormatOf(const std::string& properties, const std::string& settings = {})
{
    return Import(DocxBuilder(TextParagraph("a", properties)).Settings(settings)).paragraphs.at(0).format;
}

std::string Tab(const std::string& kind, int position)
{
    return "<w:tabs><w:tab w:val='" + kind + "' w:pos='" + std::to_string(position) + "'/></w:tabs>";
}

// The first three, each as a letter for its type and its position; "-" for an unused one.
std::string FirstStops(const HostParagraphFormat& format)
{
    std::string text;
    // A stop equal to a default-constructed HostTabStop counts as unused. For the others the type
    // indexes the letters, so types 1 to 5 print as L, R, C, D and E, and a type of 0 with a
    // position shows up as "?". Each entry ends in a space, and the last one is taken off below.
    for (const HostTabStop stop : {format.tabStops[0], format.tabStops[1], format.tabStops[2]})
        text +=
            (stop == HostTabStop() ? "-" : "?LRCDE"[static_cast<int>(stop.type)] + std::to_string(stop.position)) + ' ';
    text.pop_back();
    return text;
}

TEST(ParagraphFormat, IndentsAreNeverNegativeAndSaturate)
{
    // The first-line indent is relative to the left one and may be negative, but their sum may
    // not. A hanging indent of 720 with a left indent of 360 would start at -360, so the left
    // indent is raised to 720 and the line starts at 0. Values too large for int16_t end at 32767,
    // and the huge hanging indent still gives 32767 - 32767 = 0.
    const std::pair<const char*, std::array<int16_t, 3>> cases[] = {
        {"<w:ind w:left='360' w:hanging='720' w:right='-5'/>", {720, -720, 0}},
        {"<w:ind w:left='70000' w:firstLine='70000' w:right='70000'/>", {32767, 32767, 32767}},
        {"<w:ind w:hanging='99999999999'/>", {32767, -32767, 0}},
    };
    for (const auto& [xml, indents] : cases) {
        const HostParagraphFormat format = FormatOf(xml);
        EXPECT_EQ((std::array{format.leftIndent, format.firstLineIndent, format.rightIndent}), indents) << xml;
    }
}

TEST(ParagraphFormat, FlagsAndLineSpacingFollowTheProperties)
{
    // Without an exact or minimal height the spacing is a percentage of a line of 240 units: 360
    // gives 150, and the largest stays at 0x7FFF. With one, bit 0x8000 marks a height, itself
    // capped at 0x7FFF, so 70000 becomes 0xFFFF. A negative line counts as exact, which flag 0x02
    // shows, and a minimum of 0 falls back to 100 percent.
    const std::tuple<const char*, int, int> cases[] = {
        {"<w:jc w:val='both'/><w:keepNext/>", 0xC028, 100},
        {"<w:jc w:val='center'/><w:keepLines/><w:pageBreakBefore/><w:widowControl w:val='0'/>", 0x8011, 100},
        {"<w:spacing w:line='360'/>", 0x20, 150},
        {"<w:spacing w:line='2147483647'/>", 0x20, 0x7FFF},
        {"<w:spacing w:line='240' w:lineRule='exact'/>", 0x22, 0x8000 | 240},
        {"<w:spacing w:line='-300'/>", 0x22, 0x8000 | 300},
        {"<w:spacing w:line='70000' w:lineRule='atLeast'/>", 0x20, 0xFFFF},
        {"<w:spacing w:line='0' w:lineRule='atLeast'/>", 0x20, 100},
    };
    for (const auto& [xml, flags, spacing] : cases) {
        const HostParagraphFormat format = FormatOf(xml);
        EXPECT_EQ(format.flags, flags) << xml;
        EXPECT_EQ(format.lineSpacing, spacing) << xml;
    }
}

TEST(ParagraphFormat, TheFirstBorderDecidesTheLineOfAll)
{
    // First means first by side, not in the markup: in the second case the top border follows the
    // left one but gives its double line and its width. A side set to nil is passed over, so the
    // bottom border decides in the first case. Widths come in eighths of a point and distances in
    // points, and both become twentieths: 4 gives 10, 6 gives 15 and a space of 2 gives 40. Both
    // saturate at 65535.
    const std::pair<const char*, HostParagraphBorders> cases[] = {
        {"<w:bottom w:val='single' w:sz='4' w:space='2'/><w:top w:val='nil'/>", {0xA8, 10, 40}},
        {"<w:left w:val='single' w:sz='4'/><w:top w:val='double' w:sz='6'/><w:between w:val='single'/>", {0x45, 15, 0}},
        {"<w:right w:val='thick' w:sz='2147483647' w:space='2147483647'/>", {0xA2, 65535, 65535}},
    };
    for (const auto& [xml, borders] : cases)
        EXPECT_EQ(FormatOf(Element("w:pBdr", xml)).borders, borders) << xml;
}

TEST(TabStops, AreSortedAndCompletedWithDefaultStops)
{
    // The first line starts at 1500, so the left indent at 2000 lies ahead of it and acts as a tab
    // stop until w:noTabHangInd turns that off.
    const std::string hanging = "<w:ind w:left='2000' w:hanging='500'/>";
    // Default stops follow the last stop of the paragraph at multiples of the interval, and a
    // negative interval gives none. One too close to an explicit stop is skipped, as 1440 is after
    // 1420. Of two stops at one position the later wins. Cleared stops, bars and positions from
    // 0x7FFF up vanish. The text is 12240 - 2 * 1440 = 9360 wide, so a right tab at 9357 becomes
    // the edge stop E0, after which nothing is listed.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "", "L720 L1440 L2160"},
        {"", "<w:defaultTabStop w:val='16000'/>", "L16000 L32000 -"},
        {Tab("left", 100), "<w:defaultTabStop w:val='-1'/>", "L100 - -"},
        {Tab("left", 1420) + Tab("center", 360) + Tab("decimal", 1420), "", "C360 D1420 L2160"},
        {Tab("right", 50) + Tab("clear", 50) + Tab("bar", 60) + Tab("left", 0x7FFF) + Tab("left", 66000), "",
         "L720 L1440 L2160"},
        {Tab("right", 6000) + Tab("right", 9357) + Tab("left", 9900), "", "R6000 E0 -"},
        {hanging + Tab("right", 3000), "", "L2000 R3000 L3600"},
        {hanging, "<w:compat><w:noTabHangInd/></w:compat>", "L2160 L2880 L3600"},
    };
    for (const auto& [xml, settings, stops] : cases)
        EXPECT_EQ(FirstStops(FormatOf(xml, settings)), stops) << xml << settings;
}

TEST(TabStops, InAFooterTheFirstBeyondTheEdgeIsPulledBackIfThereIsRoom)
{
    // The edge is at 9360 again. A right tab beyond it becomes the edge stop, and a centred one
    // moves to 9359, just inside. If 9359 is already taken, the tab stays at 9900. In the last
    // case the right indent is wider than the page, and the stop at 100 must not move.
    const std::pair<std::string, std::string> cases[] = {
        {Tab("right", 9900), "E0 - -"},
        {Tab("center", 9900) + Tab("left", 9990), "C9359 L9990 L10080"},
        {Tab("left", 9359) + Tab("center", 9900), "L9359 C9900 L10080"},
        {Tab("center", 100) + "<w:ind w:right='20000'/>", "C100 L720 L1440"},
    };
    for (const auto& [xml, stops] : cases) {
        // The body holds nothing but the section's properties, so the paragraph has to be looked
        // up in the footer's story and not in the document's own list.
        const auto docx = DocxBuilder("<w:sectPr><w:footerReference w:type='default' r:id='f'/></w:sectPr>")
                              .Footer("f", Paragraph("", xml));
        EXPECT_EQ(FirstStops(Import(docx).Story(DefaultFooter).paragraphs.at(0).format), stops) << xml;
    }
}

}  // namespace
}  // namespace kvdocx::test
