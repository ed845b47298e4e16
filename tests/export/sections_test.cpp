// Where sections end, what their properties say, and which headers and footers they refer to.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

using Fixed = HostSectionFixedPart;

// A US Letter page in twips, 8.5 by 11 inches. Several tests use it as a prefix, since columns
// follow the page's size and margins.
const std::string DefaultPage = "<w:pgSz w:w='12240' w:h='15840'/><w:pgMar w:top='1440' w:right='1800' w:bottom='1440' "
                                "w:left='1800' w:header='720' w:footer='720' w:gutter='0'/>";

std::string PropertiesOf(const SectionParts& section)
{
    // There is one section and so one w:sectPr, which makes the first match the right one.
    return Content(FirstElement(Export({.sections = {section}}).Document(), "w:sectPr"));
}

// The text of each paragraph, with a bar after one that ends a section.
std::string Outline(const std::vector<BlockBuilder>& blocks, uint16_t version = HostVersion1500)
{
    // Two sections are supplied because the blocks below refer to sections 1 and 2 by number.
    const auto package = Export({.blocks = blocks, .version = version, .sections = {{}, {}}});
    EXPECT_THAT(package.Document(), EndsWith("</w:sectPr></w:body></w:document>"));
    std::string outline;
    // A section's end is stored in the properties of its last paragraph, directly after the mark's
    // w:rPr. The last section's properties belong to the body instead, so no bar is drawn for it.
    for (const std::string& paragraph : Elements(package.Body(), "w:p"))
        outline += "[" + TextOf(paragraph) + (paragraph.find("</w:rPr><w:sectPr>") != std::string::npos ? "]|" : "]");
    return outline;
}

// For each section, the part of its first header reference.
std::vector<std::string> HeaderParts(const ExportedPackage& package)
{
    // An empty string stands for a section without a reference, which takes its header from the
    // section before. Keeping it in the list lets the index match the section.
    std::vector<std::string> parts;
    for (const std::string& section : Elements(package.Document(), "w:sectPr")) {
        const auto references = Elements(section, "w:headerReference");
        parts.push_back(references.empty() ? "" : package.RelatedPart(Attribute(references.front(), "r:id")));
    }
    return parts;
}

BlockBuilder PageNumbered(HostPageNumber value)
{
    // The marker's value, not the text "1", is what the export should read the number from.
    return BlockBuilder().BeginMarker({.kind = HostMarkerKind::PageNumber, .value = value}).Text(u"1");
}

TEST(SectionExport, ASectionEndsInAParagraphOfTheBody)
{
    const auto first = [](std::u16string_view text) { return BlockBuilder().Section(1).Text(text); };
    const BlockBuilder second = BlockBuilder().Section(2).Text(u"z");
    EXPECT_EQ(Outline({first(u"a\n").Section(2).Text(u"z")}), "[a]|[z]");
    // With the lowest host version the same content is written as one section.
    EXPECT_EQ(Outline({first(u"a\n").Section(2).Text(u"z")}, KV_LOWEST_HOST_VERSION), "[a][z]");
    // An empty last paragraph doesn't carry the end itself; a further empty one is written for it.
    EXPECT_EQ(Outline({first(u"a\n\n").Section(2)}), "[a][][]|[]");
    // Starting section 1 again within a block ends the earlier one, although the number is the
    // same.
    EXPECT_EQ(Outline({first(u"a\n").Section(1).Text(u"z")}), "[a]|[z]");
    // Across blocks the same number continues the section, so no bar appears between a and b.
    EXPECT_EQ(Outline({first(u"a\n"), first(u"b\n"), second}), "[a][b]|[z]");
    // Section 2 begins at the very end of the first block and goes on in the next one without
    // being counted twice.
    EXPECT_EQ(Outline({first(u"a\n").Section(2), second}), "[a]|[z]");
    // The text before the break lies in a table cell, which cannot end a section, so an empty
    // paragraph after the table does.
    EXPECT_EQ(Outline({BlockBuilder().Section(1).Row({u"a"}).Section(2).Text(u"z")}), "[a][]|[z]");
    EXPECT_EQ(Outline({BlockBuilder(u"a")}), "[a]");
}

TEST(SectionExport, APageTakesFromTheDocumentWhatItLeavesUnset)
{
    EXPECT_EQ(PropertiesOf({}), DefaultPage);
    // The six numbers are width, height, then left, top, right and bottom margins. The height of 0
    // and the top margin of -2 count as unset and fall back to 15840 and 1440. Landscape only adds
    // the orientation; width and height are not exchanged.
    EXPECT_EQ(PropertiesOf({{.page = {20000, 0, 1, -2, 3, 4}, .options = Fixed::Continuous | Fixed::Landscape}}),
              "<w:type w:val='continuous'/><w:pgSz w:w='20000' w:h='15840' w:orient='landscape'/><w:pgMar w:top='1440' "
              "w:right='3' w:bottom='4' w:left='1' w:header='720' w:footer='720' w:gutter='0'/>");
}

TEST(SectionExport, ColumnsAreEqualUnlessTheyHaveTheirOwnWidths)
{
    // Word allows at most 45 columns, so 50 is reduced. Any line width between columns becomes a
    // plain yes.
    EXPECT_EQ(PropertiesOf({.columns = {{.count = 50, .lineBetween = 15, .spacing = 300}}}),
              DefaultPage + "<w:cols w:space='300' w:num='45' w:sep='1'/>");
    // There is one spacing fewer than there are columns, and the last column gets 0.
    EXPECT_EQ(PropertiesOf({.columns = {{.count = 2}}, .columnWidths = {10, 20}, .columnSpacings = {5}}),
              DefaultPage + "<w:cols w:equalWidth='0' w:num='2'><w:col w:w='10' w:space='5'/>"
                            "<w:col w:w='20' w:space='0'/></w:cols>");
    // Columns beyond the limit are folded into the last one: numbers 45 to 50 give 6 * 100 = 600,
    // with the spacings between them left out.
    const auto columns = Elements(PropertiesOf({.columns = {{.count = 50}},
                                                .columnWidths = std::vector<uint32_t>(50, 100),
                                                .columnSpacings = std::vector<uint32_t>(49, 5)}),
                                  "w:col");
    ASSERT_THAT(columns, SizeIs(45));
    EXPECT_EQ(columns.back(), "<w:col w:w='600' w:space='0'/>");
}

TEST(SectionExport, TheFirstPageNumberThatDoesNotStartAtOneSetsTheStart)
{
    // The footer holds 9 each time, so a result of 9 means that the header's number was passed
    // over, as happens with 1. Arabic 0 is kept, but Roman numerals have no zero and start at 1.
    const std::pair<HostPageNumber, const char*> cases[] = {{{5, HostListKind::Arabic}, "5"},
                                                            {{0, HostListKind::Arabic}, "0"},
                                                            {{0, HostListKind::LowerRoman}, "1"},
                                                            {{1, HostListKind::Arabic}, "9"}};
    for (const auto& [value, start] : cases)
        EXPECT_EQ(Attribute(PropertiesOf({.header = PageNumbered(value), .footer = PageNumbered({9})}), "w:start"),
                  start);
}

TEST(SectionExport, AHeaderIsWrittenWhereItChanges)
{
    const auto section = [](const std::string& id) {
        return Element("w:sectPr", "<w:headerReference w:type='default' r:id='" + id + "'/>");
    };
    // Sections one and two share header a, and the last section, whose properties stand in the
    // body, has b.
    DocxBuilder docx(TextParagraph("1", section("a")) + TextParagraph("2", section("a")) + TextParagraph("3") +
                     section("b"));
    const auto package = RoundTrip(docx.Header("a", TextParagraph("A")).Header("b", TextParagraph("B")));
    // Parts are numbered by section, not consecutively. The second section inherits its header and
    // writes none, so number 2 is left out.
    EXPECT_THAT(HeaderParts(package), ElementsAre("word/header0001.xml", "", "word/header0003.xml"));
    EXPECT_FALSE(package.Has("word/header0002.xml"));
    EXPECT_EQ(TextOf(package.Xml("word/header0001.xml") + package.Xml("word/header0003.xml")), "AB");
}

TEST(SectionExport, ATitlePageWithoutAHeaderComesBackBlank)
{
    // The document asks for a different first page but supplies no header for it. Such a page is
    // blank, and the import and export must not fill it with header A.
    DocxBuilder docx("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='a'/><w:titlePg/></w:sectPr>");
    const auto package = RoundTrip(docx.Header("a", TextParagraph("A")));
    EXPECT_THAT(package.Document(), HasSubstr("<w:titlePg/>"));
    EXPECT_EQ(TextOf(package.Xml("word/header0001.xml")), "A");
    // The part exists but has no text; without it, nothing would record that the first page's
    // header is empty.
    EXPECT_EQ(TextOf(package.Xml("word/header0001_first.xml")), "");
}

TEST(SectionExport, SectionsThatTakeTurnsDoNotMultiplyAHeader)
{
    // Twenty turns of two sections make 40 sections, with section 1's at the even indexes.
    BlockBuilder body;
    for (int turn = 0; turn < 20; ++turn)
        body.Section(1).Text(u"a\n").Section(2).Text(u"b\n");
    const auto package = Export({.blocks = {body}, .sections = {{.header = PageNumbered({5})}, {}}});
    const auto parts = HeaderParts(package);
    ASSERT_THAT(parts, SizeIs(40));
    EXPECT_EQ(parts[2], "word/header0003.xml");
    // Index 38 is the 39th section, yet it refers to the part written for the 15th. New copies
    // stop at a limit and later turns share an earlier part.
    EXPECT_EQ(parts[38], "word/header0015.xml");
    // Section 2 has no header, but leaving out the reference would make it inherit section 1's, so
    // it refers to an empty part.
    EXPECT_EQ(TextOf(package.Xml(parts[39])), "");
    // Unlike the header parts, the page number's start is repeated at every turn of section 1.
    EXPECT_THAT(Elements(package.Document(), "w:pgNumType"), SizeIs(20));
}

}  // namespace
}  // namespace kvdocx::test
