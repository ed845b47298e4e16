// The export as a whole: what it accepts, which parts it writes, and how it hands them over.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

// Its 1-byte text stands for that many characters, and it has every optional section.
std::string NarrowDocument(const std::string& text, size_t characters, uint32_t codePage)
{
    // The nested row inside the cell, the list with its prefix string, the picture and the header
    // are there to fill sections that a plain text block would lack.
    BlockBuilder block;
    block.Section(1).Strings({u"("}).BeginRow().BeginCell().Row({u""}).EndCell().EndRow();
    block.Format({.list = {.kind = HostListKind::Arabic, .level = 1, .prefix = 1}, .style = 1});
    // The records count characters, not bytes, so placeholders are laid down first: two for
    // "z\x92\x86", which has three bytes but two characters in code page 932.
    block.PositionedObject({}, PictureData("png", "file")).Text(std::u16string(characters, u'?'));
    block.Edit([=](BlockRecords& records) {
        // The table's cells come ahead of the paragraph's text, and the newline stands for their
        // part of it.
        records.narrowText = "\n" + text;
        records.codePage = {{.codePage = codePage}};
        // The nested row's record is the last one; moving it out of `rows` makes the export read
        // the separate section for nested rows.
        records.nestedRows = {records.rows.back()};
        records.rows.pop_back();
    });
    return BuildDocument({.blocks = {block}, .styles = {{u"Normal"}}, .sections = {{.header = BlockBuilder(u"h")}}});
}

TEST(DocumentExport, OneByteTextIsReadInItsCodePage)
{
    // All three texts are two characters long, though the last takes three bytes, which is why the
    // call below passes 2 each time.
    const std::tuple<uint32_t, const char*, const char*> cases[] = {
        {1252, "\x80\xE9", "€é"}, {1251, "z\xC6", "zЖ"}, {932, "z\x92\x86", "z中"}};
    for (const auto& [codePage, text, expected] : cases) {
        const std::string body = ExportedPackage(ExportBytes(NarrowDocument(text, 2, codePage))).Body();
        EXPECT_EQ(TextOf(FirstElement(body, "w:t")), expected) << codePage;
        // The nested table is still found in its cell, so the positions in the records were
        // applied to characters after conversion.
        EXPECT_THAT(Elements(FirstElement(body, "w:tc"), "w:tbl"), SizeIs(1));
    }
}

TEST(DocumentExport, ABlockCutShortAtAnyByteIsRefused)
{
    // The double-byte text and the optional sections make the cuts fall inside as many kinds of
    // data as possible. Either code will do, as it depends on where the cut lies, but success or a
    // crash will not.
    const std::string block = NarrowDocument("z\x92\x86", 2, 932);
    for (size_t size = 1; size < block.size(); ++size)
        ASSERT_THAT(TryExport(block.substr(0, size)).code, testing::AnyOf(KV_BAD_INPUT, KV_INTERNAL_FAILURE)) << size;
}

TEST(DocumentExport, BadArgumentsHaveTheirResults)
{
    EXPECT_EQ(TryExport(BuildDocument({.version = 1501})).code, KV_UNSUPPORTED_VERSION);
    EXPECT_EQ(TryExport(BuildDocument({.styles = {{u"Odd", HostStyleKind::Other}}})).code, KV_INTERNAL_FAILURE);

    const host::Block block = BlockOf(BuildDocument({}));
    // Memory that can be read but not written makes the final store of the result fail after the
    // export itself has worked.
    const ReadOnlyMemory readOnly(Pack(KvGlobal{}));
    KvGlobal result = 0;
    uint32_t size = 0;
    // Handle 0 stands for no input block.
    EXPECT_EQ(KV_Export(0, KV_NO_FILE, &result, nullptr, &size), KV_BAD_INPUT);
    EXPECT_EQ(KV_Export(block.Handle(), KV_NO_FILE, readOnly.As<KvGlobal>(), nullptr, &size), KV_WRITE_FAILURE);
    // `size` starts at 0 and both calls were given its address, so neither failure may have
    // reported a length.
    EXPECT_EQ(size, 0U);
}

TEST(DocumentExport, AFileKeepsWhatLiesBeforeItsPositionAndLosesTheRest)
{
    // The file's position is 6, just after "prefix". The long tail is there to outlast the
    // exported package, so that leftovers would show unless the file is cut off at the end.
    const TemporaryFile file("prefix" + std::string(100000, 't'), 6);
    const host::Block block = BlockOf(BuildDocument({.blocks = {BlockBuilder(u"text")}}));
    uint32_t size = 0;
    ASSERT_EQ(KV_Export(block.Handle(), file.Handle(), nullptr, nullptr, &size), KV_SUCCESS);
    const std::string content = file.Content();
    // "PK" begins a ZIP archive, so the package starts exactly at the old position.
    EXPECT_THAT(content, StartsWith("prefixPK"));
    // The reported size counts the package alone, without the 6 bytes before it.
    EXPECT_EQ(content.size(), 6 + size);
    EXPECT_EQ(TextOf(ExportedPackage(content.substr(6)).Body()), "text");
}

TEST(DocumentExport, TheOptionsGiveTitleAndPageColour)
{
    const DocumentParts document{.title = u"own"};
    // A title in the options counts only together with its flag; without it the document's own
    // title stays.
    const ExportedPackage plain = Export(document, {.title = u"not asked for"});
    // The list is exact: with no styles, lists or headers in the document, no part for them may
    // appear.
    EXPECT_THAT(plain.Names(),
                ElementsAre("[Content_Types].xml", "_rels/.rels", "docProps/app.xml", "docProps/core.xml",
                            "word/_rels/document.xml.rels", "word/document.xml", "word/fontTable.xml"));
    EXPECT_EQ(TextOf(plain.Xml("docProps/core.xml")), "own");
    EXPECT_EQ(TextOf(plain.Xml("docProps/app.xml")), "KV_DOX 15.0.110.501");
    EXPECT_THAT(plain.Document(), StartsWith("<w:document><w:body>"));

    const ExportedPackage chosen =
        Export(document, {.optionFlags = KV_OPTION_EXCHANGE_TITLE, .pageColour = 0xFF8001, .title = u"host's"});
    EXPECT_EQ(TextOf(chosen.Xml("docProps/core.xml")), "host's");
    // The low byte of the colour is red, so 0xFF8001 is written as 01, 80, FF.
    EXPECT_THAT(chosen.Document(), StartsWith("<w:document><w:background w:color='0180FF'/>"));
}

// A title ends at its NUL, not at its size; the string table holds what its count asks for, within its declared size
// and the record. Styles' lists show the table: their prefix is its first string.
TEST(DocumentExport, ReadsThePropertiesUpToTheirNulsAndTheRecordsEnd)
{
    using Edit = void (*)(HostDocumentProperties&);
    // "abcxyz" and its NUL take 14 bytes, and both edits of the sizes keep that sum (6 + 8 and 2 +
    // 12), so what follows stays in place. Size 6 covers only "abc", yet the title runs on to the
    // NUL; size 2 has room for a NUL alone and means no title. A negative count gives no strings,
    // and an excessive table size is limited by the record. A table cut by 2 bytes, or a count of
    // 2 with one string present, is refused, which the null pointers stand for.
    const std::tuple<Edit, const char*, const char*> cases[] = {
        {[](HostDocumentProperties&) {}, "", "Chap %1."},
        {[](HostDocumentProperties& h) {
             h.titleSize = 6;
             h.baseLocationSize = 8;
         },
         "abcxyz", "Chap %1."},
        {[](HostDocumentProperties& h) {
             h.titleSize = 2;
             h.baseLocationSize = 12;
         },
         "", "Chap %1."},
        {[](HostDocumentProperties& h) { h.stringCount = -1; }, "", "%1."},
        {[](HostDocumentProperties& h) { h.stringTableSize += 100; }, "", "Chap %1."},
        {[](HostDocumentProperties& h) { h.stringTableSize -= 2; }, nullptr, nullptr},
        {[](HostDocumentProperties& h) { h.stringCount = 2; }, nullptr, nullptr},
    };
    for (const auto& [edit, title, levelText] : cases) {
        // Prefix 1 is the first string of the table, "Chap ", which with the number's placeholder
        // and the character after it makes "Chap %1.".
        const ParagraphListFormat list{.kind = HostListKind::Arabic, .level = 1, .characterAfter = u'.', .prefix = 1};
        const std::string block =
            BuildDocument({.baseLocation = u"abcxyz",
                           .styles = {{u"Normal"}, {.name = u"Listed", .paragraph = {.list = list}}},
                           .strings = {u"Chap "},
                           .editProperties = edit});
        const Outcome outcome = TryExport(block);
        EXPECT_EQ(outcome.code, title ? KV_SUCCESS : KV_INTERNAL_FAILURE);
        // A failed expectation does not end the test, so this also keeps bytes that are no package
        // from being opened.
        if (!title || outcome.code != KV_SUCCESS)
            continue;
        const ExportedPackage package(outcome.bytes);
        EXPECT_EQ(TextOf(package.Xml("docProps/core.xml")), title);
        EXPECT_EQ(Attribute(FirstElement(package.Numbering(), "w:lvlText"), "w:val"), levelText) << title;
    }
}

TEST(DocumentExport, TheFontTableHasEachFaceOnceWithItsMostTellingCharacterSet)
{
    // Well-known faces get their usual spelling, family and pitch whatever the record says: 0x31
    // means modern and fixed, but ARIAL comes out swiss and variable. Any use of the symbol
    // character set gives 02, and Symbol has it even when used as ANSI. É occurs with three sets,
    // of which ShiftJis wins with 80.
    const std::pair<const char16_t*, uint8_t> uses[] = {
        {u"ARIAL", Charset::Russian}, {u"Times New Roman", Charset::Symbol},
        {u"symbol", Charset::Ansi},   {u"É", Charset::Russian},
        {u"É", Charset::ShiftJis},    {u"É", Charset::Ansi}};
    BlockBuilder block;
    for (const auto& [face, charset] : uses)
        block.Text(u"x", {face, {.charset = charset, .pitchAndFamily = 0x31}});
    // The frame's own document uses é, which stays apart from É and must reach the same table.
    // 0x63 holds neither a known family nor a known pitch, hence "auto" and "default".
    const DocumentParts frame{.blocks = {BlockBuilder().Text(u"x", {u"é", {.pitchAndFamily = 0x63}})}};
    block.PositionedObject({.kind = HostObjectKind::TextFrame}, FrameData(frame));

    std::vector<std::string> fonts;
    // Each font is flattened to its name, character set, family and pitch, in the order of the
    // table, so the matcher below checks order and duplicates as well.
    for (const std::string& font : Elements(ExportBlock(block).Xml("word/fontTable.xml"), "w:font")) {
        fonts.push_back(Attribute(font, "w:name"));
        for (const char* child : {"w:charset", "w:family", "w:pitch"})
            fonts.back() += " " + Attribute(FirstElement(font, child), "w:val");
    }
    EXPECT_THAT(fonts, ElementsAre("Arial 00 swiss variable", "Times New Roman 02 roman variable",
                                   "Symbol 02 roman variable", "É 80 modern fixed", "é 00 auto default"));
}

}  // namespace
}  // namespace kvdocx::test
