/*
 * Checks how fields, page numbers, hyperlinks, bookmarks, symbols and form fields become the
 * markers and text of an imported document. Small builders write the runs of a field, from which
 * tests put together whole, nested or broken ones. Markers turns the markers of a story into short
 * lines of kind, payload and covered text, so that one string states a whole expectation. Which
 * markers appear depends on the host settings: Storing asks for fields to be kept, and a link
 * directory redirects targets into its folder. Some tests also export the document again and
 * compare the XML.
 */
#include "support/filter.h"

#include <bit>

namespace kvdocx::test {
namespace {

// No list of supported names is given, so the tests that use this get markers for fields such as
// DATE or TOC, while a HYPERLINK field gives a link marker.
const HostSettings Storing{.optionFlags = KV_OPTION_HYPERLINK_FIELDS | KV_OPTION_STORE_FIELDS};

std::string FieldChar(const std::string& type, const std::string& content = {})
{
    return Element("w:r", Element("w:fldChar", content, "w:fldCharType='" + type + "'"));
}

// Each of the three is a run of its own, so a test can leave one out, or put one inside a
// deletion, to write a broken field.
const std::string Begin = FieldChar("begin");
const std::string Separate = FieldChar("separate");
const std::string End = FieldChar("end");

std::string Instruction(const std::string& text)
{
    return Element("w:r", Element("w:instrText", text));
}

std::string ComplexField(const std::string& instruction, const std::string& result)
{
    // The keyword needs no spaces around it here; tests that care about spaces put them into the
    // instruction.
    return Begin + Instruction(instruction) + Separate + TextRun(result) + End;
}

std::string FormField(const std::string& keyword, const std::string& data, const std::string& inside = {})
{
    // There is no separator, so the field has no result. What is passed as inside stands between
    // the begin character with the field's data and the instruction, where a bookmark belongs to
    // the field.
    return FieldChar("begin", Element("w:ffData", data)) + inside + Instruction(keyword) + End;
}

std::string BookmarkStart(int id, const std::string& name)
{
    return Element("w:bookmarkStart", "", "w:id='" + std::to_string(id) + "' w:name='" + name + "'");
}

DocxBuilder WithFooter(const std::string& body, const std::string& footer, const std::string& section = {})
{
    // The r:id must be the id given to Footer below, or the section has no footer to show. Further
    // section properties follow the reference.
    const std::string reference = "<w:footerReference w:type='default' r:id='footer'/>";
    return DocxBuilder(Paragraph(body) + Element("w:sectPr", reference + section)).Footer("footer", Paragraph(footer));
}

std::string KindOf(const ImportedMarker& marker)
{
    switch (marker.kind) {
    case HostMarkerKind::ExternalLink: return "link";
    case HostMarkerKind::InternalLink: return "anchor";
    case HostMarkerKind::PageNumber: return "page";
    case HostMarkerKind::Bookmark: return "bookmark";
    case HostMarkerKind::Field: return "field";
    // An unexpected kind shows up by its number in the failure message instead of being taken for
    // a known one.
    default: return "kind " + std::to_string(static_cast<int>(marker.kind));
    }
}

// Its kind, its payload with a bar for each NUL, and the text under it.
std::string Describe(const ImportedMarker& marker)
{
    std::string line = KindOf(marker) + " ";
    // The payload is UTF-16 in bytes, low byte first, and just that byte of each unit is read,
    // which is enough for ASCII payloads. A keyword with one argument thus reads "DATE|x||": a NUL
    // ends each part and one more ends the list.
    for (size_t index = 0; index < marker.payload.size(); index += sizeof(char16_t))
        line += marker.payload[index] == '\0' ? '|' : marker.payload[index];
    return line.append(marker.text.begin(), marker.text.end());
}

std::vector<std::string> Markers(const ImportedStory& story)
{
    std::vector<std::string> lines;
    for (const ImportedMarker& marker : story.markers)
        lines.push_back(Describe(marker));
    return lines;
}

// Where a tracked deletion took a field away, a piece of its instruction may stay behind, and it is nobody's. In a
// field's result, or in a link, instruction text is read as text.
TEST(Fields, TakeInstructionTextOnlyWhileAFieldIsOpen)
{
    // The same piece of instruction is put before, inside and after a field, and inside a result
    // and a link.
    const std::string stray = Instruction(" \\* MERGEFORMAT ");
    const std::string deleted = "w:id='9' w:author='R' w:date='2026-01-01T00:00:00Z'";
    // In the third row the stray piece splits DATE while the instruction is still open, so it
    // disappears into the instruction and the text is just the result. In the fifth row the
    // separator has come, so the same piece is text.
    const std::pair<std::string, std::u16string> cases[] = {
        {TextRun("a") + stray + TextRun("b"), u"ab\n"},
        {TextRun("a") + Element("w:del", Begin + Instruction(" NOTEREF x "), deleted) + stray +
             Element("w:del", Separate + TextRun("3") + End, deleted) + TextRun("b"),
         u"ab\n"},
        {Begin + Instruction(" DA") + stray + Instruction("TE ") + Separate + TextRun("today") + End, u"today\n"},
        {ComplexField("DATE", "a") + stray, u"a\n"},
        {Begin + Instruction("DATE") + Separate + stray + End, u" \\* MERGEFORMAT \n"},
        {Element("w:hyperlink", stray, "w:anchor='a'"), u" \\* MERGEFORMAT \n"},
    };
    for (const auto& [xml, text] : cases)
        EXPECT_EQ(ImportParagraph(xml).text, text) << xml;
}

TEST(Fields, AreStoredOnlyWhenTheHostAsks)
{
    // The instruction is cut inside its keyword and inside its switch, so the runs have to be
    // joined before it is split into parts. The "!" comes after the end and must stay outside the
    // marker.
    const std::string date = Begin + Instruction(" DA") + Instruction("TE \\* merge") + Instruction("format ") +
                             Separate + TextRun("today") + End + TextRun("!");
    EXPECT_THAT(Markers(ImportParagraph(date, Storing)), ElementsAre("field DATE|\\* MERGEFORMAT||today"));

    HostSettings others = Storing;
    // DATE is not in this list, so it is not stored. EMBED is in it and still gets no marker. The
    // results stay as text in either case.
    others.supportedFieldNames = {u" time ", u"EMBED"};
    for (const HostSettings& settings : {HostSettings(), others}) {
        const auto document = ImportParagraph(date + ComplexField("EMBED x", "?"), settings);
        EXPECT_EQ(document.paragraphs.at(0).text, u"today!?");
        EXPECT_THAT(document.markers, IsEmpty());
    }
}

TEST(Fields, GiveOneMarkerHoweverTheyAreWrittenOrNested)
{
    // An instruction without a keyword, "Total \h", is stored as a REF to that name. The end
    // character inside the simple field does not close it, so a and b are both covered. Inside the
    // TOC's result the DATE and the link add text but no marker, and the SYMBOL inside the IF's
    // instruction adds neither. A field with no instruction of its own gives way to the one inside
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {ComplexField("Total \\h", "9"), "field REF|Total|\\h||9"},
        {ComplexField("=1+2", "3"), "field =|1+2||3"},
        {Begin + Instruction("XE \"a\"") + End + TextRun("b"), "field XE|\"a\"||"},
        {Element("w:fldSimple", TextRun("a") + End + TextRun("b"), "w:instr='title'"), "field TITLE||ab"},
        {Begin + Instruction("TOC") + Separate + ComplexField("DATE", "a") +
             Element("w:hyperlink", TextRun("b"), "w:anchor='x'") + End,
         "field TOC||ab"},
        {Begin + Instruction("IF ") + ComplexField("SYMBOL 65", "A") + Instruction("= \"\"") + Separate + TextRun("c") +
             End,
         "field IF|=|\"\"||c"},
        {Begin + ComplexField("DATE", "a"), "field DATE||a"},
        {ComplexField("HYPERLINK \"http://h/a\" \\l 'b c'", "x"), "link http://h/a#b c|x"},
        {ComplexField("HYPERLINK \\L a\\\\b", "x"), "anchor a\\b|x"},
    };
    for (const auto& [xml, marker] : cases)
        EXPECT_THAT(Markers(ImportParagraph(xml, Storing)), ElementsAre(marker)) << xml;
}

TEST(Fields, HideNothingAfterThemWhenTheyAreBroken)
{
    // The text of a field that lacks its end must still appear, as must the paragraph after it.
    // The result of PAGE is dropped in the body, also when the field is whole, and so is that of a
    // field nested in an instruction.
    const std::string cases[] = {
        Begin + Instruction("DATE"),
        Separate + End,
        Begin + Instruction("PAGE") + Separate,
        Begin + Instruction("IF") + ComplexField("DATE", "hidden") + Separate,
        Element("w:hyperlink", Begin, "w:anchor='x'"),
        ComplexField("PAGE", "dropped in the body"),
    };
    for (const std::string& xml : cases) {
        const auto document = ImportBody(Paragraph(xml + TextRun("a")) + TextParagraph("b"));
        EXPECT_EQ(document.text, u"a\nb\n") << xml;
        // A field or link left open must not reach into the next paragraph.
        EXPECT_EQ(document.RunWith(u"b").markerKind, HostMarkerKind::None) << xml;
    }
}

TEST(Fields, EndWithTheirStory)
{
    // The body leaves its DATE open on purpose. The footer must not continue it, so b stays
    // outside a marker and TIME gets one of its own.
    const auto document = Import(
        WithFooter(Begin + Instruction("DATE") + Separate + TextRun("a"), TextRun("b") + ComplexField("TIME", "c")),
        Storing);
    const ImportedStory footer = document.Story(DefaultFooter);
    EXPECT_THAT(Markers(footer), ElementsAre("field TIME||c"));
    // The number restarts with the story. The unary plus passes a copy, since EXPECT_EQ would
    // otherwise take a reference to the member.
    EXPECT_EQ(+footer.markers.at(0).id, 1);
}

TEST(PageNumbers, KeepTheirFormatAndStart)
{
    const auto docx = WithFooter("", ComplexField("PAGE \\* roman", "v"), "<w:pgNumType w:start='5'/>");
    const ImportedStory footer = Import(docx).Story(DefaultFooter);
    ASSERT_THAT(Markers(footer), ElementsAre("page "));
    // The whole value is compared as one 32-bit number, with the start of 5 in its low half and 7
    // above it.
    EXPECT_EQ(std::bit_cast<uint32_t>(footer.markers[0].value), 0x70005U);
    // The "v" of the result is dropped, because the marker alone stands for the number.
    EXPECT_EQ(footer.text, u"");

    const ExportedPackage package = RoundTrip(docx);
    // The footer is found through the r:id of its reference, as the exporter chooses the part name
    // itself.
    EXPECT_EQ(TextOf(package.Xml(
                  package.RelatedPart(Attribute(FirstElement(package.Document(), "w:footerReference"), "r:id")))),
              " PAGE \\* roman \\* MERGEFORMAT ");
    EXPECT_EQ(Attribute(FirstElement(package.Document(), "w:pgNumType"), "w:start"), "5");
}

TEST(PageNumbers, StayTextWhereTheyGetNoMarker)
{
    const std::string page = ComplexField("PAGE", "1");
    // The first number becomes a marker. The one inside the link gets none, so its stored result
    // "1" remains as text under the link's marker.
    const auto docx = WithFooter("", page + Element("w:hyperlink", TextRun("p") + page, "w:anchor='x'"),
                                 "<w:pgNumType w:start='70000'/>");
    const ImportedStory footer = Import(docx).Story(DefaultFooter);
    ASSERT_THAT(Markers(footer), ElementsAre("page ", "anchor x|p1"));
    // The start has 16 bits, so 70000 is held at 65535 and does not wrap round to 4464.
    EXPECT_EQ(+footer.markers[0].value.start, UINT16_MAX);
}

ImportedDocument ImportLink(const std::string& attributes, const HostSettings& settings = {})
{
    // The second run is bold so that the link spans two different runs. The attributes pick one of
    // the relationships by its id; "internal" leads to another part and not to an external
    // address.
    return Import(DocxBuilder(Paragraph(Element("w:hyperlink", TextRun("a") + TextRun("b", "<w:b/>"), attributes)))
                      .ExternalRelationship("web", "hyperlink", "http://h/p")
                      .ExternalRelationship("quoted", "hyperlink", "http://h/&quot; \\t x")
                      .Relationship("internal", "hyperlink", "other.xml"),
                  settings);
}

TEST(Hyperlinks, CoverAllTheirRunsWhenTheyLeadSomewhere)
{
    // The location becomes the fragment behind the address, and one marker covers both runs.
    EXPECT_THAT(Markers(ImportLink("r:id='web' w:docLocation='l'")), ElementsAre("link http://h/p#l|ab"));
    EXPECT_THAT(Markers(ImportLink("w:anchor='_Toc'")), ElementsAre("anchor _Toc|ab"));
    // "_Toc" alone is an ordinary anchor, but with a digit behind it the link is dropped. A
    // missing relationship drops it even where an anchor is given. The text remains in each case.
    for (const char* attributes : {"w:anchor='_Toc1'", "r:id='internal'", "r:id='missing' w:anchor='x'", ""}) {
        const auto document = ImportLink(attributes);
        EXPECT_THAT(document.markers, IsEmpty()) << attributes;
        EXPECT_EQ(document.paragraphs.at(0).text, u"ab") << attributes;
    }
}

// The host's link directory is set through the information block.
std::u16string RedirectedTarget(const char* target, std::u16string_view directory)
{
    // at(0) makes a link that lost its marker fail with an exception instead of an empty target.
    return Import(DocxBuilder(Paragraph(Element("w:hyperlink", TextRun("a"), "r:id='link'")))
                      .ExternalRelationship("link", "hyperlink", target),
                  {.linkDirectory = std::u16string(directory)})
        .markers.at(0)
        .Target();
}

// A link directory, and the folder that it gives.
const std::pair<std::u16string, std::u16string> LinkDirectories[] = {{uR"(D:\Links\)", uR"(D:\Links\)"},
                                                                     {uR"(\\nas\links\)", uR"(\\nas\links\)"},
                                                                     {u"file:///D:/Links/", uR"(D:\Links\)"}};

// The folder takes the form of the directory, the file name that of the target: a file URI's name is decoded, a
// drive path's and a web address's are not. Under a directory that stays a URI, nothing is decoded.
TEST(Hyperlinks, RedirectedIntoTheLinkDirectoryKeepTheirFileNames)
{
    // The first name is decoded because its target is a file URI. In the second, "%25" is part of
    // the real name of a file and must not change.
    const std::pair<const char*, std::u16string> targets[] = {
        {"file:///C:/x/a%20b.doc", u"a b.doc"},
        {R"(C:\x\100%25.doc)", u"100%25.doc"},
        {"http://h/docs/a%20b.pdf", u"a%20b.pdf"},
    };
    for (const auto& [directory, folder] : LinkDirectories) {
        for (const auto& [target, name] : targets)
            EXPECT_EQ(RedirectedTarget(target, directory), folder + name) << target;
    }
    // Decoded, "%23" would be a "#" and cut the name in two for whoever reads the URI.
    EXPECT_EQ(RedirectedTarget("file:///C:/x/a%23b.doc", u"http://srv/links/"), u"http://srv/links/a%23b.doc");
}

// Only what follows the last separator of the decoded name goes into the folder, and a name of dots is none. Under a
// directory that stays a URI the name stays encoded, and there "..%2F" names no folder above.
TEST(Hyperlinks, RedirectedIntoTheLinkDirectoryStayInIt)
{
    // The first target decodes to "../../Windows/secret.doc", and its last part is taken after
    // decoding; cutting before it would let the dots through. "a%2F.." ends in "..", and ".%20."
    // is dots and a space, so both give the bare folder. "%252E" is decoded once, to "%2E", which
    // is a plain name.
    const std::pair<const char*, std::u16string> targets[] = {
        {"file:///C:/x/..%2F..%2FWindows%2Fsecret.doc", u"secret.doc"},
        {"file:///C:/x/..%5C..%5Csecret.doc", u"secret.doc"},
        {"file:///C:/x/r%C3%A9sum%C3%A9.doc", u"r\u00E9sum\u00E9.doc"},
        {"http://h/x/..\\..\\secret.doc", u"secret.doc"},
        {R"(C:\x\..%2F..%2Fsecret.doc)", u"..%2F..%2Fsecret.doc"},
        {"file:///C:/x/a%2F..", u""},
        {"file:///C:/x/%2E%2E", u""},
        {"file:///C:/x/.%20.", u""},
        {"file:///C:/x/%252E%252E", u"%2E%2E"},
        {R"(C:\x\%2E%2E)", u"%2E%2E"},
    };
    for (const auto& [directory, folder] : LinkDirectories) {
        for (const auto& [target, name] : targets)
            EXPECT_EQ(RedirectedTarget(target, directory), folder + name) << target;
    }
    // The name is not decoded for the result, but a name that would decode to dots is still
    // refused, whatever the case of its hex digits.
    const std::pair<const char*, std::u16string> encoded[] = {
        {"file:///C:/x/..%2F..%2Fsecret.doc", u"..%2F..%2Fsecret.doc"},
        {"file:///C:/x/..%5C..%5Csecret.doc", u"..%5C..%5Csecret.doc"},
        {"file:///C:/x/%2e%2E", u""},
    };
    for (const auto& [target, name] : encoded)
        EXPECT_EQ(RedirectedTarget(target, u"http://srv/links/"), u"http://srv/links/" + name) << target;
}

// Windows resolves the dots of a whole path, of what follows a "#" or a "?" too, so in a folder that is a path the
// separators of a query or fragment stay escaped. A location without one keeps its meaning.
TEST(Hyperlinks, RedirectedIntoTheLinkDirectoryKeepTheirQueryAndFragmentInIt)
{
    // A backslash becomes %5C and a slash %2F behind the first "#" or "?". An escape that is
    // already there, as in the third target, is not escaped again. The "#" after a query stays a
    // separator.
    const std::pair<const char*, std::u16string> targets[] = {
        {R"(C:\a\b.doc#\..\..\Windows\win.ini)", u"b.doc#%5C..%5C..%5CWindows%5Cwin.ini"},
        {"file:///C:/a/b.doc?/../../Windows/win.ini", u"b.doc?%2F..%2F..%2FWindows%2Fwin.ini"},
        {"file:///C:/a/b.doc#%2F..%2F..%2FWindows%2Fwin.ini", u"b.doc#%2F..%2F..%2FWindows%2Fwin.ini"},
        {"http://h/b.doc?q=a/b#c\\d", u"b.doc?q=a%2Fb#c%5Cd"},
    };
    for (const auto& [directory, folder] : LinkDirectories) {
        for (const auto& [target, name] : targets)
            EXPECT_EQ(RedirectedTarget(target, directory), folder + name) << target;
        // The location comes from an attribute and not from the target, and it is joined on after
        // the name has been moved into the folder.
        const auto located = DocxBuilder(Paragraph(Element("w:hyperlink", TextRun("a"), "r:id='l' w:docLocation='R'")))
                                 .ExternalRelationship("l", "hyperlink", R"(C:\a\report.doc)");
        EXPECT_EQ(Import(located, {.linkDirectory = directory}).markers.at(0).Target(), folder + u"report.doc#R");
    }
    // The same characters stay as they are here, because a slash in the query or fragment of a URI
    // does not name a folder.
    EXPECT_EQ(RedirectedTarget("http://h/b.doc?q=a/b#/c", u"http://srv/links/"), u"http://srv/links/b.doc?q=a/b#/c");
}

// A base of relative links that the document gives itself may name any folder, as an absolute link may; one that the
// host gives is the host's choice.
TEST(Hyperlinks, RelativeToTheDocumentsOwnBaseAreRedirectedIntoTheLinkDirectory)
{
    // The target is relative, so its final form depends on the base and on who gave it.
    const auto docx = DocxBuilder(Paragraph(Element("w:hyperlink", TextRun("a"), "r:id='l'")))
                          .ExternalRelationship("l", "hyperlink", "system32/calc.exe");
    // The base is added to a copy, so docx stays without one for the last check.
    const auto withBase = DocxBuilder(docx).AppProperties(Element("HyperlinkBase", R"(C:\Windows\)"));
    const auto target = [](const DocxBuilder& document, const HostSettings& settings) {
        return Import(document, settings).markers.at(0).Target();
    };
    for (const auto& [directory, folder] : LinkDirectories)
        EXPECT_EQ(target(withBase, {.linkDirectory = directory}), folder + u"calc.exe");
    EXPECT_EQ(target(withBase, {}), uR"(C:\Windows\system32\calc.exe)");
    // The host's directory takes the place of the document's base, and the link is then left where
    // it leads even though a link directory is set.
    EXPECT_EQ(target(withBase, {.linkDirectory = uR"(D:\Links\)", .documentDirectory = uR"(C:\Docs\)"}),
              uR"(C:\Docs\system32\calc.exe)");
    EXPECT_EQ(target(docx, {.linkDirectory = uR"(D:\Links\)", .documentUrl = u"http://h/d/a.docx"}),
              u"http://h/d/system32/calc.exe");
}

TEST(Hyperlinks, CannotAddSwitchesToTheirStoredInstruction)
{
    HostSettings settings = Storing;
    // With HYPERLINK among the names the link is stored as a field and not as a link marker. The
    // name matches in spite of its case and the spaces around it.
    settings.supportedFieldNames = {{u" hyperlink "}};
    // A quote in a target or tooltip would end its quoted argument early, and "\t" or "\n" would
    // then be read as a switch. It becomes %22 in the address and an apostrophe in the tooltip, so
    // both stay inside their quotes.
    EXPECT_THAT(Markers(ImportLink("r:id='quoted' w:tooltip='\" \\n' w:tgtFrame='f'", settings)),
                ElementsAre(R"(field HYPERLINK|"http://h/%22 \t x"|\o "' \n"|\t "f"||ab)"));
}

TEST(Hyperlinks, HaveTheirRecordInEachBlockThatTheyReach)
{
    // The text is too long for one block, and the link covers it whole. The second block repeats
    // the marker under the same id, so that its target can be found from that block too.
    const auto document = ImportParagraph(Element("w:hyperlink", TextRun(std::string(70'000, 'x')), "w:anchor='a'"));
    ASSERT_THAT(document.blocks, SizeIs(2));
    ASSERT_THAT(document.markers, SizeIs(2));
    EXPECT_EQ(+document.markers[1].id, +document.markers[0].id);
    EXPECT_EQ(document.markers[1].Target(), u"a");
}

TEST(Bookmarks, ArePointsWithUniqueVisibleNames)
{
    const std::string text = TextRun("x");
    // One bookmark is kept for a place, an id and a name, and a name that starts with an
    // underscore is hidden. That leaves the first "a" and "A", since names that differ in case are
    // different. Nothing lies between the bar and the end of the line because a bookmark covers no
    // text.
    const auto document =
        ImportParagraph(BookmarkStart(1, "a") + BookmarkStart(2, "samePlace") + text + BookmarkStart(1, "sameId") +
                        text + BookmarkStart(3, "a") + text + BookmarkStart(4, "_Ref1") + text + BookmarkStart(5, "A"));
    EXPECT_THAT(Markers(document), ElementsAre("bookmark a|", "bookmark A|"));
}

TEST(StoryMarkers, BeyondWhatABlockCanNumberAreNotMadeButTheirTextStays)
{
    // By the time these come, the numbers are used up. The form field is the exception, as it
    // names the first of the earlier bookmarks, "b0".
    const std::string late = BookmarkStart(-1, "late") + Element("w:hyperlink", TextRun("link"), "w:anchor='a'") +
                             ComplexField("HYPERLINK \\l a", "field") + ComplexField("DATE", "today") +
                             FormField("FORMTEXT", "<w:name w:val='b0'/>");
    const auto document = ImportParagraph(BookmarkedLetters(UINT16_MAX) + late, Storing);

    EXPECT_TRUE(document.text.ends_with(u"xlinkfieldtoday\n"));
    // One bookmark was removed and one form field added, so the count is still 65535.
    ASSERT_THAT(document.markers, SizeIs(UINT16_MAX));
    // A form field takes the place of the bookmark that it replaces.
    EXPECT_EQ(Describe(document.markers.front()), "bookmark b1|");
    EXPECT_THAT(Describe(document.markers.back()), StartsWith("field FORMTEXT|"));
    // The text of the link and of both fields is there but must not point to a marker that was not
    // made.
    for (const std::u16string_view text : {u"link", u"field", u"today"})
        EXPECT_EQ(document.RunWith(text).markerKind, HostMarkerKind::None);
}

TEST(Symbols, GiveTheirCharacterOnce)
{
    // F0B7 and F061 are in the range that symbol fonts use, and lose their F000. A w:sym without a
    // font gives nothing. Capitals do not change a symbol, so 0x61 stays "a". The result "A" is
    // not added to the character from the instruction. 65601 is 65536 + 65 and must not wrap round
    // to "A", and a number with a leading zero gives no character.
    const std::pair<std::string, std::u16string> cases[] = {
        {"<w:r><w:sym w:font='Symbol' w:char='F0B7'/><w:sym w:char='0041'/></w:r>", u"\u00B7"},
        {"<w:r><w:rPr><w:caps/></w:rPr><w:sym w:font='Symbol' w:char='F061'/></w:r>", u"a"},
        {ComplexField("SYMBOL 0x41", "A"), u"A"},
        {Begin + Instruction("SYMBOL 65") + End, u"A"},
        {ComplexField("SYMBOL 065", ""), u""},
        {ComplexField("SYMBOL 65601", ""), u""},
    };
    for (const auto& [xml, text] : cases)
        EXPECT_EQ(ImportParagraph(xml).paragraphs.at(0).text, text) << xml;

    // 183 is 0xB7. The size is written with a comma: 7.5pt is 150 twips, and the height is
    // negative. Font and size must end with the symbol.
    const auto document = ImportParagraph(ComplexField("SYMBOL 183 \\f \"Symbol\" \\s 7,5", "") + TextRun("x"));
    EXPECT_EQ(document.RunWith(u"\u00B7").face, u"Symbol");
    EXPECT_EQ(+document.RunWith(u"\u00B7").font.height, -150);
    EXPECT_NE(document.RunWith(u"x").face, u"Symbol");
}

TEST(FormFields, SurviveARoundTrip)
{
    const std::string flags = "<w:enabled/><w:calcOnExit w:val='0'/>";
    // The data is compared as text after the round trip, so its elements have to stand in the
    // order in which the exporter writes them. The quote and the ampersand in the first name test
    // the escaping.
    const std::pair<std::string, std::string> cases[] = {
        {"FORMDROPDOWN", "<w:name w:val='a\"&amp;b'/>" + flags +
                             "<w:ddList><w:result w:val='1'/><w:default w:val='2'/><w:listEntry "
                             "w:val='x'/><w:listEntry w:val='y'/><w:listEntry w:val='z'/></w:ddList>"},
        {"FORMCHECKBOX", "<w:name w:val='box'/>" + flags +
                             "<w:checkBox><w:size w:val='24'/><w:default w:val='0'/><w:checked/></w:checkBox>"},
        {"FORMTEXT", "<w:name w:val='text'/>" + flags +
                         "<w:textInput><w:type w:val='number'/><w:default w:val='1'/><w:maxLength w:val='5'/><w:format "
                         "w:val='0.0'/></w:textInput>"},
    };
    for (const auto& [keyword, data] : cases) {
        const std::string body = RoundTrip(DocxBuilder(Paragraph(FormField(keyword, data))), Storing).Body();
        EXPECT_EQ(Content(FirstElement(body, "w:ffData")), data);
        // The instruction comes back with a space on either side and no result behind it.
        EXPECT_EQ(TextOf(body), " " + keyword + " ");
    }
}

TEST(FormFields, ReplaceTheirBookmarkAndInheritNothing)
{
    // The bookmark inside the first field differs from its name in case and still gives no marker.
    // The second field has no data of its own and follows directly, so a name left over from the
    // first would show in its payload.
    const auto document = ImportParagraph(FormField("FORMTEXT", "<w:name w:val='name'/>", BookmarkStart(1, "NAME")) +
                                              ComplexField("FORMTEXT", "x"),
                                          Storing);
    EXPECT_THAT(Markers(document),
                ElementsAre(StartsWith("field FORMTEXT|w:name"), StartsWith("field FORMTEXT|w:enabled")));
}

}  // namespace
}  // namespace kvdocx::test
