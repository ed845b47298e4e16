// Styles, and the paragraph and run properties that are written as differences from them.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

using Format = HostParagraphFormat;
using Borders = HostParagraphBorders;

// Between the style and the mark's size.
std::string ParagraphProperties(const Format& format, const Format& style)
{
    // The block's paragraph carries `format` and the only style, S, carries `style`, so whatever
    // the exporter writes between the two marks below is the difference of the two formats.
    const std::string body =
        Export({.blocks = {BlockBuilder().Format({format})}, .styles = {{.name = u"S", .paragraph = {style}}}}).Body();
    // The first "/>" in the body closes the w:pStyle element, and the 2 steps over those two
    // characters. The search takes the first match, so nothing self-closing may come before the
    // style reference.
    const size_t start = body.find("/>") + 2;
    // The second argument of substr is a length, hence the subtraction. The first w:rPr is that of
    // the paragraph mark, which precedes the runs.
    return body.substr(start, body.find("<w:rPr>") - start);
}

Format WithStops(std::vector<HostTabStop> stops)
{
    // The copy fills `all` from the front without enlarging it, so `stops` must not outnumber the
    // slots of HostTabStops. Slots that are not filled keep their default value, as the unused
    // ones of a real record would.
    Format format;
    HostTabStops all;
    std::ranges::copy(stops, all.begin());
    format.tabStops = all;
    return format;
}

TEST(ParagraphExport, OnlyWhatDiffersFromTheStyleIsWritten)
{
    // The two numbers are the line's width and its distance in twentieths of a point. Width 20 is
    // one point, written as 8 eighths; distance 30 is 1.5 points, written as 2.
    const Format underlined{.borders = {Borders::Bottom | Borders::NoneBetween, 20, 30}};
    // Each case is format, style and expected difference. Line spacing 115 is a percentage, and
    // 240 * 115 / 100 gives 276; with 0x8000 added the rest is a height in twips. A first line
    // indent of INT16_MIN must be negated in a wider type to give 32768. One differing border
    // restates all four sides, with w:between only where NoneBetween is not set. Width 300 would
    // be 120 eighths and is capped at 96. A stop found only in the style is cleared, and a changed
    // one is just written again at its position.
    const std::tuple<Format, Format, std::string> cases[] = {
        {underlined, underlined, ""},
        {{.flags = 0x40}, {.flags = Format::WidowControl}, ""},
        {{.flags = Format::KeepLines | Format::PageBreakBefore | Format::AlignCentre},
         {.flags = Format::KeepWithNext | Format::WidowControl},
         "<w:keepNext w:val='off'/><w:keepLines/><w:pageBreakBefore/><w:widowControl w:val='off'/>"
         "<w:jc w:val='center'/>"},
        {{.spaceBefore = -5, .lineSpacing = 115}, {}, "<w:spacing w:before='0' w:line='276' w:lineRule='auto'/>"},
        {{.flags = Format::ExactLineHeight, .lineSpacing = 0x8000 + 300},
         {.lineSpacing = 0x8000 + 300},
         "<w:spacing w:line='300' w:lineRule='exact'/>"},
        {{.leftIndent = -10, .firstLineIndent = INT16_MIN}, {}, "<w:ind w:left='-10' w:hanging='32768'/>"},
        {underlined,
         {.borders = {underlined.borders.flags, 40, 30}},
         "<w:pBdr><w:top w:val='none'/><w:left w:val='none'/><w:bottom w:val='single' w:sz='8' w:space='2'/>"
         "<w:right w:val='none'/></w:pBdr>"},
        {{.borders = {Borders::Left | Borders::DoubleLine, 300}},
         {},
         "<w:pBdr><w:top w:val='none'/><w:left w:val='double' w:sz='96' w:space='0'/><w:bottom w:val='none'/>"
         "<w:right w:val='none'/><w:between w:val='nil'/></w:pBdr>"},
        {{},
         {.borders = {Borders::Top, 20}},
         "<w:pBdr><w:top w:val='none'/><w:left w:val='none'/><w:bottom w:val='none'/><w:right w:val='none'/>"
         "<w:between w:val='nil'/></w:pBdr>"},
        {WithStops({{HostTabType::Left, 100}, {HostTabType::Decimal, 200}}),
         WithStops({{HostTabType::Left, 100}, {HostTabType::Left, 200}, {HostTabType::Centre, 300}}),
         "<w:tabs><w:tab w:val='decimal' w:pos='200'/><w:tab w:val='clear' w:pos='300'/></w:tabs>"},
        {WithStops({{HostTabType::RightAtEdge}, {HostTabType::Left, 100}}), WithStops({{HostTabType::RightAtEdge}}),
         "<w:tabs><w:tab w:val='right' w:pos='8640'/></w:tabs>"},
    };
    // Formats are passed in the order format, style; swapped, a "clear" would become a new stop
    // and an "off" an "on".
    for (const auto& [format, style, expected] : cases)
        EXPECT_EQ(ParagraphProperties(format, style), expected);
}

TEST(RunExport, OnlyWhatDiffersFromTheParagraphsStyleIsWritten)
{
    // Heights are in twips whatever their sign: 205 gives the same 20 half-points as the default
    // and so no output, while -245 gives 24. Colours hold red in the low byte, so 0xFF0000 comes
    // out as 0000FF. In the last case the style's colour 0 is real black, which differs from an
    // unset colour, and the run has to return to "auto".
    const std::tuple<RunLook, RunLook, std::string> cases[] = {
        {{.font = {.height = 205}}, {}, ""},
        {{.font = {.height = -245, .weight = 900, .underline = 5}},
         {},
         "<w:b w:val='on'/><w:sz w:val='24'/><w:u w:val='words'/>"},
        {{.colour = 0xFF0000, .background = 0x0000FF},
         {},
         "<w:color w:val='0000FF'/><w:shd w:val='clear' w:fill='FF0000'/>"},
        {{},
         {.font = {.italic = 1, .underline = 1, .strikeOut = 1}, .baselineOffset = 60, .colour = 0},
         "<w:i w:val='off'/><w:strike w:val='off'/><w:color w:val='auto'/><w:position w:val='0'/><w:u w:val='none'/>"},
    };
    for (const auto& [run, style, expected] : cases) {
        const auto package =
            Export({.blocks = {BlockBuilder().Text(u"x", run)}, .styles = {{.name = u"S", .run = style}}});
        // A run without differences has no w:rPr at all, so the list may be empty and front() must
        // not be called on it then.
        const auto properties = Elements(FirstElement(package.Body(), "w:r"), "w:rPr");
        EXPECT_EQ(properties.empty() ? "" : Content(properties.front()), expected);
    }
}

TEST(RunExport, AnAnsiFaceIsReadInTheSystemsCodePage)
{
    // With the list of faces emptied, the name can only come from the font's own bytes. 0x8A is Š
    // in code pages 1252 and 1250, so the expected name depends on the system running the test
    // having such an ANSI code page.
    const auto useAnsiFace = [](BlockRecords& records) {
        records.faces.clear();
        records.fonts[0].ansiFace = {0x8A, 'x'};
    };
    EXPECT_EQ(Attribute(ExportBlock(BlockBuilder(u"x").Edit(useAnsiFace)).Body(), "w:ascii"), "Šx");
}

TEST(StyleExport, AParagraphInheritsNothingFromACharacterStyle)
{
    // The same look is given to the content and to style C. If the exporter took C as the
    // paragraph's base, it would find no difference and write neither property, and the text would
    // lose both, since a character style cannot format a paragraph.
    const RunLook bold{.font = {.weight = 700}};
    const ParagraphLook centred{{.flags = Format::AlignCentre}};
    const std::string body =
        Export({.blocks = {BlockBuilder().Format(centred).Text(u"x", bold)},
                .styles = {{.name = u"C", .kind = HostStyleKind::Character, .run = bold, .paragraph = centred}}})
            .Body();
    EXPECT_THAT(body, HasSubstr("<w:jc w:val='center'/>"));
    EXPECT_THAT(body, HasSubstr("<w:b w:val='on'/>"));
}

TEST(StyleExport, StylesBuildOnAnotherOfTheirKindButNotInACircle)
{
    // References between styles count from 1, so A (the fourth) is based on B (the fifth) and B on
    // A, while 99 names no style.
    const DocumentParts document{.styles = {
                                     {u"Normal"},
                                     {.name = u"Head", .next = 1, .run = {.font = {.weight = 700}}},
                                     {.name = u"Mark", .kind = HostStyleKind::Character, .mask = 0x84},
                                     {.name = u"A", .basedOn = 5},
                                     {.name = u"B", .basedOn = 4, .next = 99},
                                 }};
    // The size is asserted, not expected, because the checks below index the list without a test
    // of their own.
    const auto styles = Elements(Export(document).Styles(), "w:style");
    ASSERT_THAT(styles, SizeIs(5));
    EXPECT_THAT(styles[0], StartsWith("<w:style w:type='paragraph' w:styleId='Normal' w:default='1'>"
                                      "<w:name w:val='Normal'/><w:next w:val='Normal'/><w:qFormat/>"));
    // Head names no base, yet gets Normal, the first paragraph style. Its w:pPr is empty since its
    // paragraph format equals Normal's.
    EXPECT_EQ(Content(styles[1]), "<w:name w:val='Head'/><w:basedOn w:val='Normal'/><w:next w:val='Normal'/>"
                                  "<w:qFormat/><w:pPr/><w:rPr><w:b w:val='on'/></w:rPr>");
    // The mask limits a character style to the properties it sets: bold and colour are written
    // although both have their plain values, and nothing else is. A paragraph style can't be its
    // base, so it gets no w:basedOn.
    EXPECT_EQ(styles[2], "<w:style w:type='character' w:styleId='Mark'><w:name w:val='Mark'/><w:qFormat/>"
                         "<w:rPr><w:b w:val='off'/><w:color w:val='auto'/></w:rPr></w:style>");
    // A, met first, keeps its base; B, which would close the circle, loses it. A has no next style
    // and names itself, whereas B's invalid 99 falls back to Normal.
    EXPECT_THAT(styles[3], HasSubstr("<w:basedOn w:val='B'/><w:next w:val='A'/>"));
    EXPECT_THAT(styles[4], HasSubstr("<w:name w:val='B'/><w:next w:val='Normal'/>"));
}

TEST(StyleExport, AnOverlongNameIsNotRepeatedInEveryParagraph)
{
    // The two names differ only in their last character, number 30001, so an identifier made by
    // merely cutting the name would be the same for both.
    const std::u16string name(30000, u'n');
    const auto package =
        Export({.blocks = {BlockBuilder().Format({.style = 2})}, .styles = {{name + u'1'}, {name + u'2'}}});
    const auto styles = Elements(package.Styles(), "w:style");
    const std::string id = Attribute(FirstElement(package.Body(), "w:pStyle"), "w:val");
    EXPECT_EQ(id.size(), 253U);
    // at() throws if a style is absent, so the plain indexing further down is reached only when
    // both exist.
    EXPECT_NE(Attribute(styles.at(0), "w:styleId"), id);
    EXPECT_EQ(Attribute(styles.at(1), "w:styleId"), id);
    // Only the identifier is shortened. The full name is still written once, in the style's own
    // definition.
    EXPECT_EQ(Attribute(FirstElement(styles[1], "w:name"), "w:val").size(), name.size() + 1);
    // References between styles must use the shortened identifier too, or they would point at
    // nothing.
    EXPECT_EQ(Attribute(FirstElement(styles[1], "w:basedOn"), "w:val"), Attribute(styles[0], "w:styleId"));
}

}  // namespace
}  // namespace kvdocx::test
