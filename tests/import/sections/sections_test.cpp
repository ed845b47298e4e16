// Sections: their breaks, pages and columns, and their headers and footers.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

using Fixed = HostSectionFixedPart;

ImportedSection SectionOf(const std::string& properties)
{
    // The properties stand directly in the body and so describe its last section, which is the
    // only one here.
    return ImportBody(Element("w:sectPr", properties)).sections.at(0);
}

std::string Section(const std::string& properties = {})
{
    // Section properties inside a paragraph end their section with that paragraph, so each call
    // adds one complete section to a body.
    return TextParagraph("text", Element("w:sectPr", properties));
}

std::string HeaderOf(const std::string& id, const std::string& type = "default")
{
    return "<w:headerReference w:type='" + type + "' r:id='" + id + "'/>";
}

TEST(Sections, AnEmptyParagraphOnlyCarriesTheBreakUnlessItsSectionHasNoOther)
{
    const std::string carrier = Paragraph("", "<w:sectPr/>");
    // The first carrier ends the section that already has "a" and leaves no paragraph behind. The
    // second is all that its section has, so it stays as an empty paragraph. The last section gets
    // an empty paragraph too, which has no "\n" in the text: four paragraphs, three line ends.
    const auto document = ImportBody(TextParagraph("a") + carrier + carrier + Section() + "<w:sectPr/>");
    EXPECT_EQ(document.text, u"a\n\ntext\n");
    std::vector<int> sections;
    for (const ImportedParagraph& paragraph : document.paragraphs)
        sections.push_back(paragraph.section);
    EXPECT_THAT(sections, ElementsAre(1, 2, 3, 4));
}

TEST(Sections, APageIsMadeFitForLayout)
{
    // Each row lists width, height, the left, top, right and bottom margins, then the header's and
    // the footer's distance. A size that isn't positive gives way to 12240 by 15840. Side margins
    // that leave no width, as 6000 + 6240 do, both become 0, and a negative top margin loses its
    // sign. A distance must be less than half the height: 7920 fails at 15840 but passes at 15841,
    // where 7921 fails. Margins and distances are capped at 32767, the page size is not.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"<w:pgSz w:w='0' w:h='-5'/>", {12240, 15840, 1440, 1440, 1440, 1440, 720, 720}},
        {"<w:pgMar w:left='6000' w:right='6240' w:top='-100' w:header='-1' w:footer='7920'/>",
         {12240, 15840, 0, 100, 0, 1440, 0, 0}},
        {"<w:pgSz w:h='15841'/><w:pgMar w:header='7920' w:footer='7921'/>",
         {12240, 15841, 1440, 1440, 1440, 1440, 7920, 0}},
        {"<w:pgMar w:left='-2147483648' w:right='2147483647'/>", {12240, 15840, 0, 1440, 0, 1440, 720, 720}},
        {"<w:pgSz w:w='200000' w:h='200000'/><w:pgMar w:top='70000' w:header='70000'/>",
         {200000, 200000, 1440, 32767, 1440, 1440, 32767, 720}},
    };
    for (const auto& [xml, expected] : cases) {
        const ImportedSection section = SectionOf(xml);
        const PageSetup page = section.page;
        const std::vector<int> found = {page.width,
                                        page.height,
                                        page.leftMargin,
                                        page.topMargin,
                                        page.rightMargin,
                                        page.bottomMargin,
                                        section.distances[DefaultHeader],
                                        section.distances[DefaultFooter]};
        EXPECT_EQ(found, expected) << xml;
    }
}

TEST(Sections, EqualColumnsShareOneSpacing)
{
    // The 60 columns asked for are cut to 45. Landscape comes from w:orient alone, as no width or
    // height is given.
    const auto section = SectionOf(
        "<w:type w:val='continuous'/><w:pgSz w:orient='landscape'/><w:cols w:num='60' w:sep='1' w:space='100'/>");
    EXPECT_EQ(section.options, Fixed::Continuous | Fixed::Landscape | Fixed::EqualColumns);
    EXPECT_THAT(section.columns.value(), testing::FieldsAre(45, 15, 0, 100, testing::_));
    // Equal columns are described by their count and one spacing, so the lists for single columns
    // have to stay empty.
    EXPECT_THAT(section.columnWidths, IsEmpty());
}

TEST(Sections, UnequalColumnsListTheirMeasures)
{
    // The w:col elements decide and w:num='9' has no say. Three widths have two gaps, so the 30
    // after the last column is listed nowhere, and the negative spacing of the first becomes 0.
    const auto section = SectionOf("<w:cols w:num='9' w:equalWidth='0'><w:col w:w='1000' w:space='-5'/><w:col w:w='0'/>"
                                   "<w:col w:w='-1' w:space='20'/><w:col w:w='3000' w:space='30'/></w:cols>");
    EXPECT_EQ(section.options, Fixed::NewPage | Fixed::Portrait);
    EXPECT_THAT(section.columnWidths, ElementsAre(1000, 0, 3000));
    EXPECT_THAT(section.columnSpacings, ElementsAre(0, 20));
    // With unequal columns and no w:col to measure them, a single column is left, whatever w:num
    // says.
    EXPECT_EQ(SectionOf("<w:cols w:num='9' w:equalWidth='0'/>").columns.value().count, 1);
}

TEST(HeadersAndFooters, APartIsReadOnceAndThenLinkedTo)
{
    // The header "a" is stored as a.xml, and "alias" is a second relationship to the same part.
    // "unknown" has no relationship at all.
    const auto document =
        Import(DocxBuilder(Section(HeaderOf("a")) + Section(HeaderOf("unknown")) + Section(HeaderOf("alias")) +
                           Section(HeaderOf("b")) + Section(HeaderOf("a")))
                   .Header("a", TextParagraph("A"))
                   .Relationship("alias", "header", "a.xml")
                   .Header("b", TextParagraph("B")));
    std::vector<std::pair<int, bool>> links;
    for (const ImportedSection& section : document.sections)
        links.push_back({int{section.links[DefaultHeader]}, (section.options & Fixed::InheritsStory) != 0});
    using testing::Pair;
    // A link is the number, from 1, of the section that holds the story, and 0 means the section's
    // own. The second section has no usable header and inherits the first one's. The third names
    // the same part by another id and inherits as well. The fifth also goes back to the first, but
    // its predecessor shows "B", so it links there without inheriting.
    EXPECT_THAT(links, ElementsAre(Pair(0, false), Pair(1, true), Pair(1, true), Pair(0, false), Pair(1, false)));
    EXPECT_EQ(document.Story(DefaultHeader, 0).text, u"A");
    EXPECT_EQ(document.Story(DefaultHeader, 3).text, u"B");
    // A section that just links to a story has no contents of its own, even though it names a
    // header.
    EXPECT_EQ(document.sections.at(4).contents, 0);
}

TEST(HeadersAndFooters, ATitlePageWithoutItsOwnGetsABlankOne)
{
    const std::string titlePage = "<w:titlePg/>";
    // Only the second section has a header for its first page. The first gets a blank one beside
    // its default header, hence two bits in its contents, and the third names nothing and takes
    // over what the second shows.
    const auto document = Import(DocxBuilder(Section(HeaderOf("a") + titlePage) +
                                             Section(HeaderOf("b", "first") + titlePage) + Section(titlePage))
                                     .Header("a", TextParagraph("A"))
                                     .Header("b", TextParagraph("B")));
    EXPECT_EQ(document.sections.at(0).contents, 0x3);
    EXPECT_EQ(document.Story(FirstPageHeader, 0).text, u"");
    EXPECT_EQ(document.Story(FirstPageHeader, 1).text, u"B");
    EXPECT_EQ(document.sections.at(2).contents, 0);
    // Links count sections from 1, so 2 is the section at index 1, which holds "B".
    EXPECT_EQ(document.sections.at(2).links[FirstPageHeader], 2);
}

TEST(HeadersAndFooters, UnusableReferencesGiveNone)
{
    // In order: a kind that isn't imported, a first-page header in a section without w:titlePg, a
    // footer named as a header, a header relationship that leads to a footer's part, and one that
    // leads to no part.
    for (const std::string& reference : {HeaderOf("a", "even"), HeaderOf("a", "first"), HeaderOf("footer"),
                                         HeaderOf("wrongRoot"), HeaderOf("noPart")}) {
        const auto docx = DocxBuilder(Section(reference))
                              .Header("a", "<w:p/>")
                              .Footer("footer", "<w:p/>")
                              .Relationship("wrongRoot", "header", "footer.xml")
                              .Relationship("noPart", "header", "missing.xml");
        EXPECT_EQ(Import(docx).sections.at(0).contents, 0) << reference;
    }
}

// Nor does the title page then get a blank one, nor does a later section that names the part refer to the first.
TEST(HeadersAndFooters, APartWithoutAParagraphGivesNoStory)
{
    // Bookmarks alone make no paragraph, and one whose mark is hidden and that has no text counts
    // for nothing either. An empty but visible paragraph is enough for a story.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"<w:bookmarkStart w:id='1' w:name='b'/><w:bookmarkEnd w:id='1'/>", false},
        {Paragraph("", "<w:rPr><w:vanish/></w:rPr>"), false},
        {"<w:p/>", true},
    };
    for (const auto& [content, hasStory] : cases) {
        // Both sections name the same part, so the second shows whether a part without a story is
        // remembered as one that can be linked to.
        const auto document =
            Import(DocxBuilder(Section(HeaderOf("h") + "<w:titlePg/>") + Section(HeaderOf("h"))).Header("h", content));
        const ImportedSection& first = document.sections.at(0);
        const ImportedSection& second = document.sections.at(1);
        // With a story the first section holds two, the header and the blank one for its title
        // page, as 0x3.
        EXPECT_EQ(first.contents, hasStory ? 0x3 : 0) << content;
        EXPECT_EQ(first.stories[DefaultHeader].has_value(), hasStory) << content;
        EXPECT_EQ(second.contents, 0) << content;
        EXPECT_EQ(second.links[DefaultHeader], hasStory ? 1 : 0) << content;
        EXPECT_EQ((second.options & Fixed::InheritsStory) != 0, hasStory) << content;
    }
}

// A copy of the name in each section would take 20 GB.
TEST(HeadersAndFooters, ManySectionsShareOneVeryLongPartName)
{
    std::string body;
    // Every second section names the part and the others could only inherit it, so neither way may
    // copy the name. The relationship has a target but no such part is added.
    for (int i = 0; i < 10'000; ++i)
        body += Element("w:sectPr", i % 2 == 0 ? HeaderOf("long") : "");
    const auto docx = DocxBuilder(body).Relationship("long", "header", std::string(1'000'000, 'x'));
    EXPECT_THAT(Import(docx).sections, SizeIs(10'000));
}

}  // namespace
}  // namespace kvdocx::test
