// The import as a whole: the block's frame, what the host gets back, and what it gets after a failure.
#include "support/filter.h"

#include <cstring>

namespace kvdocx::test {
namespace {

TEST(ImportedBlock, OfOneParagraphHoldsNothingSpare)
{
    const std::string docx = DocxBuilder(TextParagraph("Hi")).Build();
    const std::string block = ImportBytes(docx);
    EXPECT_EQ(block.size(), 432u);
    // Version 1400 gets a shorter block than the default version, while 1600 gets the very same
    // bytes.
    EXPECT_EQ(ImportBytes(docx, {.version = 1400}).size(), 404u);
    EXPECT_EQ(ImportBytes(docx, {.version = 1600}), block);

    // Each read moves the cursor on, so the reads must follow the block's order; the value dropped
    // below only brings the cursor to the table counts.
    Cursor cursor(std::string_view(block).substr(sizeof(HostDocumentHeader)));
    EXPECT_EQ(cursor.Read<uint32_t>(), 0x20003u);
    EXPECT_EQ(cursor.ReadString(), u"Hi\n");
    cursor.Read<uint32_t>();
    EXPECT_EQ(cursor.Read<HostTableCounts>().flags, 0x81);

    const BlockRecords records = ImportedDocument::Read(block).blocks.at(0);
    using testing::FieldsAre;
    // The last two numbers of a paragraph are its span, counted from 1: "Hi\n" takes 1 to 3, and
    // the closing empty paragraph stands at 4 with no character in the text and no run.
    EXPECT_THAT(records.runs, SizeIs(1));
    EXPECT_THAT(records.paragraphs, ElementsAre(FieldsAre(1, 1, 3), FieldsAre(1, 4, 4)));
    EXPECT_THAT(records.sectionMarks, ElementsAre(FieldsAre(1, 1, 4, testing::_)));
}

TEST(ImportedBlock, AFailureLeavesTheInformationBlockUntouched)
{
    ZipEntries withoutMainPart = DocxBuilder().Entries();
    withoutMainPart.erase(DocxBuilder::MainPart);
    // Version 1399 is refused though 1400 is accepted. A w:document without w:body and a main part
    // with another root both give code 1, while an absent main part has its own code, 9.
    const std::tuple<std::string, uint16_t, uint16_t> cases[] = {
        {DocxBuilder().Build(), 1399, 10},
        {DocxBuilder().Document("<w:p/>").Build(), 1500, 1},
        {DocxBuilder().Part(DocxBuilder::MainPart, RootElement("w:hdr", "<w:body/>")).Build(), 1500, 1},
        {Zip(withoutMainPart), 1500, 9},
    };
    for (const auto& [docx, version, code] : cases) {
        // Title exchange is asked for and a title preset, so an import that wrote its results
        // before it failed would be noticed.
        InfoBlock info({.version = version, .optionFlags = KV_OPTION_EXCHANGE_TITLE, .title = u"old"});
        // The copy keeps only the HostInfoBlock part of InfoBlock, and the cast below makes memcmp
        // compare that same part.
        const HostInfoBlock before = info;
        EXPECT_EQ(TryImport(docx, &info).code, code);
        EXPECT_EQ(std::memcmp(&before, static_cast<HostInfoBlock*>(&info), sizeof before), 0) << code;
    }
}

TEST(ImportedBlock, SuccessReportsThePageAndOnRequestTheTitle)
{
    const std::string docx =
        DocxBuilder()
            .Document("<w:background w:color='102030'/><w:body><w:sectPr><w:pgSz w:w='9000' w:h='8000'/>"
                      "<w:pgMar w:left='1' w:top='2' w:right='3' w:bottom='4'/></w:sectPr></w:body>")
            .CoreProperties("<dc:title>Q&amp;A</dc:title>")
            .Build();
    for (const bool wantsTitle : {false, true}) {
        // The block holds the title either way; the flag decides only whether the host's
        // information block gets it too.
        InfoBlock info({.optionFlags = wantsTitle ? uint32_t{KV_OPTION_EXCHANGE_TITLE} : 0});
        EXPECT_EQ(ImportedDocument::Read(TryImport(docx, &info).bytes).title, u"Q&A");
        const std::vector<int64_t> page = {info.PageWidth, info.PageHeight,  info.MarginLeft,
                                           info.MarginTop, info.MarginRight, info.MarginBottom};
        EXPECT_THAT(page, ElementsAre(9000, 8000, 1, 2, 3, 4));
        EXPECT_EQ(info.PageColor, 0x302010u);
        EXPECT_EQ(info.Title(), wantsTitle ? u"Q&A" : u"");
    }
}

TEST(ImportedBlock, AFilledBackgroundGivesNoPageColour)
{
    // The child element makes the background more than a plain colour, so w:color is passed over.
    const auto docx = DocxBuilder().Document("<w:background w:color='102030'><v:background/></w:background><w:body/>");
    EXPECT_EQ(Import(docx).properties.background, NoPageColour);
}

TEST(ImportedBlock, TextsTooLongForTheirSizeFieldsAreCutOrDropped)
{
    // 40,000 characters exceed INT16_MAX. Title and style name are cut to 32,766, while the base
    // address is dropped whole, since a shortened address would name another place.
    const std::string text(40'000, 'x');
    const auto document = Import(DocxBuilder()
                                     .CoreProperties(Element("dc:title", text))
                                     .AppProperties(Element("HyperlinkBase", "http://host/" + text + "/"))
                                     .Styles("<w:style w:default='1'><w:name w:val='" + text + "'/></w:style>"));
    EXPECT_EQ(document.title.size(), 32'766u);
    EXPECT_EQ(document.styles.at(0).name.size(), 32'766u);
    EXPECT_EQ(document.baseLocation, u"");
}

const std::string WordType = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// The list is always number 1 at level 0, as ListItem asks, so parts made here differ only in
// format and text, which show the part that was read.
std::string OneLevelList(const std::string& format, const std::string& text)
{
    const std::string level = "<w:numFmt w:val='" + format + "'/><w:lvlText w:val='" + text + "'/>";
    return Element("w:abstractNum", Element("w:lvl", level, "w:ilvl='0'"), "w:abstractNumId='0'") +
           "<w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>";
}

// The id is always "Item" and only the name varies, so the names in the result tell which styles
// part was used.
std::string ItemStyle(const std::string& name)
{
    return "<w:style w:type='paragraph' w:styleId='Item'><w:name w:val='" + name + "'/></w:style>";
}

const std::string ListItem =
    TextParagraph("x", "<w:pStyle w:val='Item'/><w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr>");

std::vector<std::u16string> StyleNames(const ImportedDocument& document)
{
    std::vector<std::u16string> names;
    for (const ImportedStyle& style : document.styles)
        names.push_back(style.name);
    return names;
}

// A template's glossary is a document of its own, with parts of the same content types as the main document's. The
// builder lists the Overrides by name, so the glossary's come first.
TEST(ImportedBlock, TheMainDocumentReadsItsOwnPartsAndNoneOfTheGlossarys)
{
    // Builder calls change the builder they are made on, so a fresh one each time keeps the
    // glossary out of the document compared with.
    const auto mainDocument = [] {
        return DocxBuilder(ListItem).Numbering(OneLevelList("upperLetter", "%1.")).Styles(ItemStyle("Item"));
    };
    const std::string glossary = "word/glossary/document.xml";
    // Given a fourth argument, Relationship starts from that part instead of the main one, and
    // targets are relative to the part they start from: "numbering.xml" here means
    // word/glossary/numbering.xml.
    const auto withGlossary =
        mainDocument()
            .Relationship("glossary", "glossaryDocument", "glossary/document.xml")
            .Part(glossary, RootElement("w:glossaryDocument", "<w:docParts/>"), WordType + "document.glossary+xml")
            .Relationship("numbering", "numbering", "numbering.xml", glossary)
            .Part("word/glossary/numbering.xml", RootElement("w:numbering", OneLevelList("decimal", "%1)")),
                  WordType + "numbering+xml")
            .Relationship("styles", "styles", "styles.xml", glossary)
            .Part("word/glossary/styles.xml", RootElement("w:styles", ItemStyle("Glossary item")),
                  WordType + "styles+xml");

    const std::string block = ImportBytes(withGlossary.Build());
    EXPECT_EQ(block, ImportBytes(mainDocument().Build()));
    const ImportedDocument document = ImportedDocument::Read(block);
    // Equal blocks could both lack the list and the style, so these two checks show that the main
    // document's own were found.
    EXPECT_EQ(document.paragraphs.at(0).list.kind, HostListKind::UpperLetter);
    EXPECT_THAT(StyleNames(document), Contains(u"Item"));
}

// Here the main part relates to no styles, and its numbering relationship names a part that is not there.
TEST(ImportedBlock, APartThatTheMainPartDoesNotRelateToIsFoundByItsContentType)
{
    // Both parts can be found only by their content type: nothing relates to word/s.xml, and the
    // dangling relationship must not end the search for word/n.xml.
    const auto document =
        Import(DocxBuilder(ListItem)
                   .Relationship("gone", "numbering", "missing.xml")
                   .Part("word/n.xml", RootElement("w:numbering", OneLevelList("upperLetter", "%1.")),
                         WordType + "numbering+xml")
                   .Part("word/s.xml", RootElement("w:styles", ItemStyle("Item")), WordType + "styles+xml"));
    EXPECT_EQ(document.paragraphs.at(0).list.kind, HostListKind::UpperLetter);
    EXPECT_THAT(StyleNames(document), Contains(u"Item"));
}

// Some producers type the main part only by the Default of ".xml", which leaves the package's relationship to name it.
TEST(ImportedBlock, AMainPartTypedByItsExtensionIsTheOneThatThePackageRelatesTo)
{
    const DocxBuilder docx = DocxBuilder(ListItem).Styles(ItemStyle("Item"));
    DocxBuilder byExtension = docx;
    byExtension.Untyped(DocxBuilder::MainPart).DefaultContentType("xml", WordType + "document.main+xml");
    EXPECT_EQ(ImportBytes(byExtension.Build()), ImportBytes(docx.Build()));

    const std::string noRelationships =
        Element("Relationships", "", "xmlns='http://schemas.openxmlformats.org/package/2006/relationships'");
    // With the package's relationships emptied, nothing singles out the main part, although it is
    // still there under its usual name.
    EXPECT_EQ(TryImport(byExtension.Part("_rels/.rels", noRelationships).Build()).code, 1);
}

TEST(ImportedBlock, AMainPartThatEndsEarlyGivesWhatWasRead)
{
    std::string xml = RootElement("w:document", Element("w:body", TextParagraph("one") + TextParagraph("two")));
    // The cut falls after the text of "two", with its run, paragraph, body and document still
    // open. The paragraph is finished all the same, and the document still gets its one section.
    xml.resize(xml.rfind("</w:r>"));
    const auto document = Import(DocxBuilder().Part(DocxBuilder::MainPart, xml));
    EXPECT_EQ(document.text, u"one\ntwo\n");
    EXPECT_THAT(document.sections, SizeIs(1));
}

}  // namespace
}  // namespace kvdocx::test
