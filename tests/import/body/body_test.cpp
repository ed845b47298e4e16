// Which content becomes text.
#include "support/drawing_fixtures.h"

namespace kvdocx::test {
namespace {

// Goes into a paragraph's properties, where it hides the paragraph mark and not the runs.
const std::string HiddenMark = "<w:rPr><w:vanish/></w:rPr>";

TEST(BodyText, BreaksAndHyphensBecomeControlCodes)
{
    // Both br and cr give a line break, while a break of unknown type gives nothing. The line feed
    // inside the text is dropped, so that it cannot pass for the end of a paragraph.
    const std::string content = "<w:br/><w:cr/><w:br w:type='page'/><w:br w:type='sideways'/><w:tab/><w:softHyphen/>"
                                "<w:noBreakHyphen/><w:br w:type='column'/><w:t>a&#10;b</w:t>";
    EXPECT_EQ(ImportRun(content).text, u"\v\v\f\t\037-\016ab\n");
    // For this host version the column break is left out; the rest stays the same.
    EXPECT_EQ(ImportRun(content, {.version = 1400}).text, u"\v\v\f\t\037-ab\n");
}

TEST(BodyText, WrappersAndInsertionsAreLookedThroughAndDeletionsAreSkipped)
{
    // Serves for runs within a paragraph and for whole paragraphs, since both can stand in these
    // wrappers.
    const auto wrapped = [](const std::string& content) {
        return Element("w:sdt", "<w:sdtPr/>" + Element("w:sdtContent", Element("w:customXml", content)));
    };
    // The digits show what is read: 1 is inserted, 2 deleted, 3 hidden, 4 the fallback and 5 the
    // choice. The b arrives as a capital because its caps are applied to the text itself.
    const std::string runs =
        wrapped(TextRun("a")) + Element("w:smartTag", TextRun("b", "<w:caps/>")) + Element("w:ins", TextRun("1")) +
        Element("w:del", TextRun("2")) + TextRun("3", "<w:vanish/>") +
        Element("mc:AlternateContent",
                Element("mc:Choice", TextRun("5"), "Requires='w'") + Element("mc:Fallback", TextRun("4")));
    EXPECT_EQ(ImportBody(wrapped(Paragraph(runs))).text, u"aB14\n");
}

// A tracked change, with the attributes that each has.
std::string Change(const std::string& name, const std::string& content = {})
{
    return Element(name, content, "w:id='7' w:author='Reviewer' w:date='2026-01-01T00:00:00Z'");
}

std::string Inserted(const std::string& content)
{
    return Change("w:ins", content);
}

std::string Deleted(const std::string& text)
{
    // Deleted text has an element name of its own, unlike inserted text, which sits in ordinary
    // runs.
    return Change("w:del", Element("w:r", Element("w:delText", text)));
}

std::string Cell(const std::string& content, const std::string& rowProperties = {})
{
    return Element("w:tr", rowProperties + Element("w:tc", content));
}

std::string Table(const std::string& rows)
{
    return Element("w:tbl", "<w:tblGrid><w:gridCol w:w='2000'/></w:tblGrid>" + rows);
}

std::string InTextBox(const std::string& content)
{
    return Paragraph(Pict(Element("v:shape", TextBox(content), "style='width:100pt;height:50pt'")));
}

// The main part, and a header's.
struct Stories {
    // Comes first so that a case can give a body alone and get the standard header; the case for
    // headers gives both.
    std::string body;
    std::string header = TextParagraph("top");
};

DocxBuilder Document(const Stories& stories)
{
    // The section refers to the header by its id, and the hyperlink cases need the relationship
    // named link.
    return DocxBuilder(stories.body + "<w:sectPr><w:headerReference w:type='default' r:id='top'/></w:sectPr>")
        .Header("top", stories.header)
        .ExternalRelationship("link", "hyperlink", "http://example.org/");
}

// A document is read as it reads with its tracked changes accepted; each case has them accepted by hand.
TEST(BodyText, TrackedChangesAreReadAsAccepted)
{
    const std::string a = TextRun("a"), b = TextRun("b"), c = TextRun("c");
    // A link as a field spread over five runs, so that one insertion has to cover its begin,
    // instruction, separator, result and end.
    const std::string link = Element("w:r", Element("w:fldChar", "", "w:fldCharType='begin'")) +
                             Element("w:r", Element("w:instrText", " HYPERLINK \"http://example.org/\" ")) +
                             Element("w:r", Element("w:fldChar", "", "w:fldCharType='separate'")) + b +
                             Element("w:r", Element("w:fldChar", "", "w:fldCharType='end'"));
    // Its start and end both lie inside a deletion, so the bookmark is expected to go with the
    // text.
    const std::string bookmark = "<w:bookmarkStart w:id='1' w:name='gone'/>";
    const std::string moveStart = "<w:moveFromRangeStart w:id='1' w:name='move'/>";
    const std::string moveEnd = "<w:moveFromRangeEnd w:id='1'/>";
    // The left side has the changes, the right side the plain document it must equal. Insertions
    // are looked through at every level tried here: in links, wrappers and simple fields, around
    // tables, rows and paragraphs, in headers and text boxes. Former properties recorded by a
    // change are ignored. Marks on a paragraph's end or a row's properties alter nothing, not even
    // those for a deletion: the two paragraphs stay apart and the row remains.
    const std::pair<Stories, Stories> cases[] = {
        {{Paragraph(a + Inserted(b) + c)}, {Paragraph(a + b + c)}},
        {{Paragraph(Element("w:hyperlink", a + Inserted(b), "r:id='link'"))},
         {Paragraph(Element("w:hyperlink", a + b, "r:id='link'"))}},
        {{Paragraph(Inserted(Element("w:smartTag", Inserted(a))) +
                    Element("w:sdt", Element("w:sdtContent", Inserted(b))) +
                    Element("w:fldSimple", Element("w:customXml", Inserted(c)), "w:instr='DATE'"))},
         {Paragraph(Element("w:smartTag", a) + Element("w:sdt", Element("w:sdtContent", b)) +
                    Element("w:fldSimple", Element("w:customXml", c), "w:instr='DATE'"))}},
        {{Paragraph(Inserted(a + Deleted("x") + b) + Deleted("y") + c)}, {Paragraph(a + b + c)}},
        {{Paragraph(a + Change("w:del", b + Inserted(c)) + Change("w:moveFrom", Inserted(c)))}, {Paragraph(a)}},
        {{Paragraph(moveStart + Change("w:moveFrom", b) + moveEnd + a + Change("w:moveTo", b))}, {Paragraph(a + b)}},
        {{Paragraph(a + Inserted(link))}, {Paragraph(a + link)}},
        {{Paragraph(a + Change("w:del", bookmark + b + "<w:bookmarkEnd w:id='1'/>") + c)}, {Paragraph(a + c)}},
        {{Paragraph(a, "<w:rPr>" + Change("w:del") + "</w:rPr>") +
          Paragraph(b, "<w:rPr>" + Change("w:ins") + "</w:rPr>")},
         {Paragraph(a) + Paragraph(b)}},
        {{Paragraph(TextRun("a", "<w:b/>" + Change("w:rPrChange", "<w:rPr><w:i/></w:rPr>")),
                    "<w:jc w:val='center'/>" + Change("w:pPrChange", "<w:pPr><w:jc w:val='right'/></w:pPr>"))},
         {Paragraph(TextRun("a", "<w:b/>"), "<w:jc w:val='center'/>")}},
        {{Table(Cell(Paragraph(a + Inserted(b) + Deleted("x")), "<w:trPr>" + Change("w:del") + "</w:trPr>") +
                Cell("<w:tcPr>" + Change("w:cellIns") + "</w:tcPr>" + Paragraph(c),
                     "<w:trPr>" + Change("w:ins") + "</w:trPr>"))},
         {Table(Cell(Paragraph(a + b)) + Cell(Paragraph(c)))}},
        {{Inserted(Table(Inserted(Cell(Inserted(Paragraph(a)))))) + Change("w:moveTo", Paragraph(b))},
         {Table(Cell(Paragraph(a))) + Paragraph(b)}},
        {{"<w:p/>", Paragraph(a + Inserted(b) + Deleted("x"))}, {"<w:p/>", Paragraph(a + b)}},
        {{InTextBox(Paragraph(Inserted(a) + Deleted("x")) + Inserted(Paragraph(b)))},
         {InTextBox(Paragraph(a) + Paragraph(b))}},
    };
    for (const auto& [tracked, accepted] : cases) {
        // Compares the complete output and not just its text, so formats, fields and bookmarks
        // count as well. The comparison is made inside EXPECT_TRUE so that a failure shows the XML
        // instead of two binary blocks.
        EXPECT_TRUE(ImportBytes(Document(tracked).Build()) == ImportBytes(Document(accepted).Build()))
            << tracked.body << "\n"
            << tracked.header;
    }
}

std::string Ruby(const std::string& base, const std::string& reading = TextRun("reading", "<w:sz w:val='10'/>"))
{
    // The reading stands before the base, so an import that read the children in order would put
    // "reading" into the text.
    return Element("w:ruby",
                   "<w:rubyPr><w:hps w:val='10'/></w:rubyPr>" + Element("w:rt", reading) + Element("w:rubyBase", base));
}

// The host has no ruby: its base takes the place of the run that holds it, and its reading is lost.
TEST(BodyText, ARubyGivesTheRunsOfItsBaseInThePlaceOfItsRun)
{
    // Two runs with different formats show whether each run of the base keeps its own.
    const std::string base = TextRun("one", "<w:i/>") + TextRun("two", "<w:sz w:val='40'/>");
    const std::string bold = "<w:rPr><w:b/></w:rPr>";
    const std::string inSigned = "<w:rFonts w:ascii='Signed' w:hAnsi='Signed'/>";
    // Only the first pass can tell that this field never ends, and so hides nothing.
    const std::string field = Element("w:r", "<w:fldChar w:fldCharType='begin'/>") + TextRun("shown");
    // Marks that are no runs can stand in the base too and have to survive in place.
    const std::string marked = "<w:bookmarkStart w:id='1' w:name='here'/><w:proofErr w:type='spellStart'/>" +
                               TextRun("one") + "<w:proofErr w:type='spellEnd'/><w:bookmarkEnd w:id='1'/>";
    // The base ignores the properties of the run around it, so neither bold nor hidden passes to
    // it. Text before and after the ruby in that same run does keep them, which splits the run in
    // three. A ruby inside a ruby is resolved the same way: the inner base comes first, then the c
    // in italics of the run between.
    const std::pair<std::string, std::string> cases[] = {
        {Element("w:r", bold + Ruby(base)), base},
        {Element("w:r", "<w:rPr><w:vanish/></w:rPr>" + Ruby(base)), base},
        {Element("w:r", bold + "<w:t>a</w:t>" + Ruby(base) + "<w:t>b</w:t>"),
         TextRun("a", "<w:b/>") + base + TextRun("b", "<w:b/>")},
        {Element("w:r", bold + Ruby(TextRun("one")) + Ruby(TextRun("two"))), TextRun("one") + TextRun("two")},
        {Element("w:r", Ruby(Element("w:r", "<w:rPr><w:i/></w:rPr>" + Ruby(base) + "<w:t>c</w:t>"))),
         base + TextRun("c", "<w:i/>")},
        {Element("w:r", bold + Ruby(marked)), marked},
        {Element("w:r", Ruby(field)) + TextRun(" after"), field + TextRun(" after")},
        {Element("w:r", Ruby("")), ""},
        // The base goes on in the character set that the text before it chose, which the run's own font would end.
        {Element("w:r", "<w:rPr><w:rFonts w:ascii='Japanese'/></w:rPr>" + Ruby(TextRun("b", inSigned))),
         TextRun("b", inSigned)},
    };
    const auto paragraph = [&](const std::string& runs) {
        // The Cyrillic letter in front settles a character set for the font Signed, and its
        // underline sets it apart from the runs that follow. The closing text keeps the ruby away
        // from the paragraph mark, which the cases further down deal with.
        return DocxBuilder(Paragraph(TextRun("Ж", inSigned + "<w:u/>") + runs + TextRun("end")))
            .FontTable("<w:font w:name='Signed'><w:sig w:usb0='00000203' w:csb0='00000005'/></w:font>"
                       "<w:font w:name='Japanese'><w:charset w:val='80'/></w:font>");
    };
    for (const auto& [ruby, plain] : cases)
        EXPECT_TRUE(ImportBytes(paragraph(ruby).Build()) == ImportBytes(paragraph(plain).Build())) << ruby;
    // Equality alone would also hold if both sides had lost the character set, so the last case is
    // checked for 204, the Cyrillic one.
    EXPECT_EQ(Import(paragraph(cases[std::size(cases) - 1].first)).RunWith(u"b").font.charset, 204);
    EXPECT_EQ(ImportParagraph(Element("w:r", bold + Ruby(base))).text, u"onetwo\n");

    // Where the ruby ends its paragraph, the mark takes what the last run of the base leaves, and so does the rule that
    // drops a paragraph whose text is all hidden.
    const std::string hidden = "<w:vanish/>";
    // An empty ruby after x leaves the mark with the format of x. A hidden run that holds only an
    // empty ruby must equal an empty paragraph, so the run's own hiding does not count. With x
    // itself hidden, the paragraph has to fare as it does without the ruby.
    const std::pair<std::string, std::string> last[] = {
        {Element("w:r", bold + Ruby(base)), base},
        {Element("w:r", bold + Ruby(TextRun("x", "<w:i/>")) + Ruby("")), TextRun("x", "<w:i/>")},
        {Element("w:r", "<w:rPr>" + hidden + "</w:rPr>" + Ruby("")), ""},
        {Element("w:r", "<w:rPr>" + hidden + "</w:rPr>" + Ruby(marked)), marked},
        {Element("w:r", Ruby(TextRun("x", hidden))), TextRun("x", hidden)},
    };
    // The neighbours keep the paragraph from being the last one, where an empty paragraph is
    // treated differently.
    const auto alone = [](const std::string& runs) {
        return DocxBuilder(TextParagraph("before") + Paragraph(runs) + TextParagraph("after")).Build();
    };
    for (const auto& [ruby, plain] : last)
        EXPECT_TRUE(ImportBytes(alone(ruby)) == ImportBytes(alone(plain))) << ruby;
}

TEST(BodyText, EndsWithOneEmptyParagraph)
{
    // The closing empty paragraph adds no line end to the text, and an empty one at the end of the
    // body serves as it: "a" gives the same with and without one. Two empty paragraphs therefore
    // give one line end. After a table a closing paragraph is supplied, so the first paragraph and
    // the empty cell keep theirs. Empty paragraphs with a hidden mark are dropped, but one with
    // visible text stays.
    const std::pair<std::string, std::u16string> cases[] = {
        {"", u""},
        {"<w:p/>", u""},
        {TextParagraph("a"), u"a\n"},
        {TextParagraph("a") + "<w:p/>", u"a\n"},
        {"<w:p/><w:p/>", u"\n"},
        {"<w:p/><w:tbl><w:tr><w:tc/></w:tr></w:tbl>", u"\n\n"},
        {Paragraph("", HiddenMark) + TextParagraph("a", HiddenMark) + Paragraph("", HiddenMark), u"a\n"},
    };
    for (const auto& [xml, text] : cases)
        EXPECT_EQ(ImportBody(xml).text, text) << xml;
}

TEST(BodyText, ADroppedListItemDoesNotNumberTheNextParagraph)
{
    // The list item is empty and its mark is hidden, so it is dropped after its numbering was
    // read.
    const auto document = Import(
        DocxBuilder(Paragraph("", "<w:numPr><w:numId w:val='1'/></w:numPr>" + HiddenMark) + TextParagraph("plain"))
            .Numbering("<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:numFmt w:val='decimal'/><w:lvlText "
                       "w:val='%1.'/>"
                       "</w:lvl></w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>"));
    EXPECT_EQ(document.text, u"plain\n");
    // With the item gone, the plain paragraph is the first, and numbering carried over would show
    // here.
    EXPECT_FALSE(document.paragraphs.at(0).list.IsList());
}

}  // namespace
}  // namespace kvdocx::test
