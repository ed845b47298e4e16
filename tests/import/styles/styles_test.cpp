// Styles: their chains, their effect on the text, and their records.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

// Its name is its id.
std::string Style(const std::string& type, const std::string& id, const std::string& content = {},
                  const std::string& attributes = {})
{
    return Element("w:style", "<w:name w:val='" + id + "'/>" + content,
                   "w:type='" + type + "' w:styleId='" + id + "' " + attributes);
}

std::string BasedOn(const std::string& id)
{
    return "<w:basedOn w:val='" + id + "'/>";
}

std::string InStyle(const std::string& id)
{
    return "<w:pStyle w:val='" + id + "'/>";
}

// Bold is a toggle property: each style that sets it flips the result, so tests can tell by the
// weight how many styles took part.
const std::string Bold = "<w:rPr><w:b/></w:rPr>";

TEST(Styles, ToggleWhileDirectFormattingAssigns)
{
    const std::string strong = "<w:rStyle w:val='C'/>";
    // "b" is bold by its paragraph's style and again by its character style, which cancel out, and
    // so do the two styles in the chain of "d". The w:b on "c" itself doesn't toggle but sets the
    // weight to bold whatever the styles give.
    const auto document = Import(
        DocxBuilder(Paragraph(TextRun("a") + TextRun("b", strong) + TextRun("c", strong + "<w:b/>"), InStyle("P")) +
                    TextParagraph("d", InStyle("Child")))
            .Styles(Style("paragraph", "P", Bold) + Style("character", "C", Bold) +
                    Style("paragraph", "Child", BasedOn("P") + Bold)));
    EXPECT_EQ(document.RunWith(u"a").font.weight, 700);
    EXPECT_EQ(document.RunWith(u"b").font.weight, 400);
    EXPECT_EQ(document.RunWith(u"c").font.weight, 700);
    EXPECT_EQ(document.RunWith(u"d").font.weight, 400);
    // A run without a character style reports the style of its paragraph.
    EXPECT_EQ(document.StyleName(document.RunWith(u"a").style), u"P");
    EXPECT_EQ(document.StyleName(document.RunWith(u"b").style), u"C");
}

TEST(Styles, LieBetweenTheDefaultsAndDirectFormatting)
{
    const std::string border = " w:val='single' w:sz='4'/></w:pBdr>";
    // Child is written before Base, so a chain must not depend on the order of the styles. Normal
    // isn't marked as the default and is still the one that paragraphs fall back on.
    const auto document = Import(
        DocxBuilder(TextParagraph("a", InStyle("Child") + "<w:ind w:right='3'/>") +
                    TextParagraph("b", InStyle("Child") + "<w:pBdr><w:left" + border) +
                    TextParagraph("c", InStyle("Character")) + TextParagraph("d", InStyle("Missing")))
            .Styles(
                "<w:docDefaults><w:pPrDefault><w:pPr><w:spacing w:after='7'/></w:pPr></w:pPrDefault></w:docDefaults>" +
                Style("paragraph", "Child",
                      BasedOn("Base") + "<w:pPr><w:ind w:right='2'/><w:pBdr><w:top" + border + "</w:pPr>") +
                Style("paragraph", "Base",
                      "<w:pPr><w:ind w:left='1' w:right='1'/><w:pBdr><w:bottom" + border + "</w:pPr>") +
                Style("character", "Character", Bold) + Style("paragraph", "Normal")));
    const HostParagraphFormat format = document.ParagraphWith(u"a").format;
    using Borders = HostParagraphBorders;
    // One value comes from each layer: 7 from the document's defaults, 1 from Base, which Child
    // leaves alone, and 3 from the paragraph, which overrides the 1 and 2 of the styles.
    EXPECT_THAT((std::array{format.spaceAfter, format.leftIndent, format.rightIndent}), ElementsAre(7, 1, 3));
    // Along a chain borders are joined side by side, so the top of Child and the bottom of Base
    // both show. A w:pBdr in the paragraph itself replaces the whole set, and "b" has just its
    // left border.
    EXPECT_EQ(format.borders.flags & Borders::Sides, Borders::Top | Borders::Bottom);
    EXPECT_EQ(document.ParagraphWith(u"b").format.borders.flags & Borders::Sides, Borders::Left);
    // A character style and an unknown one are equally unusable for a paragraph here: both give
    // Normal, and nothing of the character style's bold gets through.
    for (const auto* text : {u"c", u"d"}) {
        EXPECT_EQ(document.StyleName(document.ParagraphWith(text).style), u"Normal");
        EXPECT_FALSE(document.RunWith(text).font.IsBold());
    }
}

TEST(Styles, AParagraphInATableTakesAStyleOfAnyType)
{
    // The style C is a character style, which a paragraph outside a table may not use.
    const std::string cell = Element("w:tbl", Element("w:tr", Element("w:tc", TextParagraph("in", InStyle("C")))));
    const auto document = Import(DocxBuilder(cell + TextParagraph("out", InStyle("C")))
                                     .Styles(Style("paragraph", "Normal", "<w:rPr><w:i/></w:rPr>", "w:default='1'") +
                                             Style("character", "C", Bold)));
    // Normal is italic and C is bold, so each run shows one of the two. Text in the table that was
    // both would mean that Normal still applied beneath C.
    const std::tuple<const char16_t*, const char16_t*, bool> cases[] = {
        {u"in", u"C", true},
        {u"out", u"Normal", false},
    };
    for (const auto& [text, style, isBold] : cases) {
        const ImportedRun run = document.RunWith(text);
        EXPECT_EQ(document.StyleName(document.ParagraphWith(text).style), style);
        EXPECT_EQ(document.StyleName(run.style), style);
        EXPECT_EQ(run.font.IsBold(), isBold);
        EXPECT_EQ(run.font.italic, !isBold);
    }
}

TEST(Styles, AnUnderlineWithoutValueIsSingle)
{
    const std::string underline = "<w:rPr><w:u w:color='FF0000'/></w:rPr>";
    // The same properties pass through two paths: the paragraph style is resolved into the text,
    // and the character style is kept as a record whose mask has to name the underline.
    const auto document = Import(DocxBuilder(TextParagraph("a", InStyle("P")))
                                     .Styles(Style("paragraph", "P", underline) + Style("character", "C", underline)));
    EXPECT_EQ(document.RunWith(u"a").font.underline, FontAttributes::SingleUnderline);
    EXPECT_EQ(document.Style(u"C").mask, StyleMask::Underline);
    EXPECT_EQ(document.Style(u"C").font.attributes.underline, FontAttributes::SingleUnderline);
}

TEST(Styles, LoseABaseOfAnotherTypeAndTheLinkThatClosesACycle)
{
    // A and B are based on each other. A keeps its link to B, and the link back from B, which
    // would close the circle, is dropped. C is a character style based on a paragraph style and D
    // is based on itself, so both lose their base as well.
    const auto document =
        Import(DocxBuilder().Styles(Style("paragraph", "A", BasedOn("B")) + Style("paragraph", "B", BasedOn("A")) +
                                    Style("character", "C", BasedOn("A")) + Style("paragraph", "D", BasedOn("D"))));
    EXPECT_EQ(document.StyleName(document.Style(u"A").basedOn), u"B");
    for (const auto* name : {u"B", u"C", u"D"})
        EXPECT_EQ(document.Style(name).basedOn, 0);
}

TEST(Styles, AVeryLongChainIsResolved)
{
    // The chain is long enough that one nested call for each link would go 20,000 deep. The last
    // style names a base that doesn't exist, which ends the chain.
    constexpr int Count = 20'000;
    std::string styles;
    for (int i = 0; i < Count; ++i)
        styles += Style("paragraph", std::to_string(i), BasedOn(std::to_string(i + 1)) + Bold);
    const auto document =
        Import(DocxBuilder(TextParagraph("a", InStyle("0")) + TextParagraph("b", InStyle("1"))).Styles(styles));
    // Bold is toggled once for each style in the chain. Style 0 sees 20,000 of them, an even
    // number, and isn't bold, while style 1 sees 19,999 and is.
    EXPECT_FALSE(document.RunWith(u"a").font.IsBold());
    EXPECT_TRUE(document.RunWith(u"b").font.IsBold());
}

TEST(Styles, RecordsAreMadeOfParagraphAndCharacterStylesOnly)
{
    // Neither the table style nor DefaultParagraphFont gets a record. The four are the default
    // style, which is added first as no paragraph style is called Normal, then both headings and
    // Strong.
    const auto document =
        Import(DocxBuilder().Styles(Style("table", "Normal") + Style("character", "DefaultParagraphFont") +
                                    Style("paragraph", "Heading1", "<w:next w:val='Heading2'/>") +
                                    Style("paragraph", "Heading2", "<w:next w:val='Heading2'/>", "w:customStyle='1'") +
                                    Style("character", "Strong", Bold)));
    ASSERT_THAT(document.styles, SizeIs(4));
    // The added style can't be called Normal, since the table style already has that name, and so
    // takes a number.
    EXPECT_EQ(document.StyleName(document.paragraphs.at(0).style), u"Normal1");

    const ImportedStyle builtIn = document.Style(u"Heading1");
    // next is an index into the records: 0 is Normal1, 1 is Heading1 and 2 is Heading2.
    EXPECT_THAT((std::array{builtIn.isBuiltIn, builtIn.builtInNumber, builtIn.next}), ElementsAre(1, 1, 2));
    const ImportedStyle custom = document.Style(u"Heading2");
    // The name Heading2 would make it a built-in style, but w:customStyle decides against that. A
    // style that is followed by itself stores 0.
    EXPECT_THAT((std::array{custom.isBuiltIn, custom.builtInNumber, custom.next}), ElementsAre(0, 0, 0));

    const ImportedStyle strong = document.Style(u"Strong");
    // The record of a character style holds what the style itself sets, and the mask tells which
    // fields count. The height, font name and colour stay empty and aren't filled in from the
    // defaults.
    EXPECT_EQ(strong.mask, StyleMask::Bold);
    EXPECT_EQ(strong.font.attributes.weight, 700);
    EXPECT_EQ(strong.font.attributes.height, 0);
    EXPECT_EQ(strong.faceName, u"");
    EXPECT_EQ(strong.colour, 0u);
}

}  // namespace
}  // namespace kvdocx::test
