/*
 * Checks how pictures, links to pictures and text frames in a host document are written as
 * drawings and shapes. The tests export a built block, or import a document and export it again,
 * and pick single elements out of the XML. Host lengths are twips, so expected values follow from
 * 635 EMU or a twentieth of a point to the twip. A payload such as Png or the result of FrameWith
 * goes in with the object's header, and several broken ones are made by cutting or patching a good
 * one.
 */
#include "support/drawing_fixtures.h"
#include "support/object_layouts.h"

namespace kvdocx::test {
namespace {

const std::string Png = PictureData("png", PictureFile);

std::string FrameWith(const BlockBuilder& content, const HostDocumentProperties& properties = {})
{
    return FrameData({.blocks = {content}, .properties = properties});
}

TEST(PictureExport, AnInlinePictureIsScaledAndGetsAPartOfItsOwn)
{
    // The first picture is 2880 twips wide at 50 percent, so 1440 x 635 = 914400 EMU; its unscaled
    // height gives 720 x 635 = 457200. In the second, uniformScale doubles 100 to 200 twips, or
    // 127000 EMU, and a negative height becomes 0.
    const auto package = ExportBlock(
        BlockBuilder()
            .InlineObject({.flags = ObjectFlag::NoResize, .scaleX = 50, .width = 2880, .height = 720}, Png)
            .InlineObject({.width = 100, .height = -100, .uniformScale = 200}, PictureData("JPG", "second")));
    const auto pictures = Elements(package.Body(), "wp:inline");
    ASSERT_THAT(pictures, SizeIs(2));
    EXPECT_THAT(pictures[0], HasSubstr("<wp:extent cx='914400' cy='457200'/><wp:docPr id='1' name='Image 1'/>"));
    EXPECT_THAT(pictures[0], HasSubstr("<a:picLocks noResize='1'/>"));
    EXPECT_EQ(package.Raw(package.RelatedPart(Attribute(pictures[0], "r:embed"))), PictureFile);
    EXPECT_THAT(pictures[1], HasSubstr("<wp:extent cx='127000' cy='0'/><wp:docPr id='2'"));
    EXPECT_EQ(package.RelatedPart(Attribute(pictures[1], "r:embed")), "word/media/image0002.jpg");
}

TEST(PictureExport, AHeadersPictureIsRelatedFromTheHeader)
{
    const auto package = RoundTrip(WithHeader(Paragraph(InlineDrawing())));
    // Relationship ids are local to a part, so the header is found from the main document, but the
    // picture's id must be looked up among the header's own relationships.
    const std::string header = package.RelatedPart(Attribute(package.Document(), "r:id"));
    EXPECT_EQ(package.Raw(package.RelatedPart(Attribute(package.Xml(header), "r:embed"), header)), PictureFile);
}

TEST(PictureExport, APositionedPictureIsAlignedOrOffset)
{
    // Distances are left, top, right, bottom. The written offset includes the distance on its
    // side: x is 90 + 10 = 100 twips, or 63500 EMU, and y is -40 + 20 = -20 twips, or -12700.
    const PositionedObjectHeader offset{.wrap = HostWrap::Around, .x = 90, .y = -40, .distances = {10, 20, 30, 40}};
    // INT32_MAX twips times 635 needs more than 32 bits, so a product that wrapped would show in
    // the extent.
    const PositionedObjectHeader centred{.wrap = HostWrap::TopAndBottom,
                                         .width = INT32_MAX,
                                         .flags = ObjectFlag::AlignCentre | ObjectFlag::BehindText |
                                                  ObjectFlag::NoMove | ObjectFlag::Hidden};
    const auto anchors =
        Elements(ExportBlock(BlockBuilder(u"a").PositionedObject(offset, Png).PositionedObject(centred, Png)).Body(),
                 "wp:anchor");
    ASSERT_THAT(anchors, SizeIs(2));
    EXPECT_THAT(anchors[0],
                StartsWith("<wp:anchor distT='12700' distB='25400' distL='6350' distR='19050' simplePos='0' "
                           "relativeHeight='1000000' behindDoc='0' locked='0' layoutInCell='1' allowOverlap='1' "
                           "hidden='false'><wp:simplePos x='0' y='0'/>"
                           "<wp:positionH relativeFrom='column'><wp:posOffset>63500</wp:posOffset></wp:positionH>"
                           "<wp:positionV relativeFrom='paragraph'><wp:posOffset>-12700</wp:posOffset></wp:positionV>"
                           "<wp:extent cx='0' cy='0'/><wp:wrapSquare wrapText='bothSides'/>"));
    EXPECT_THAT(anchors[1], HasSubstr("relativeHeight='1000001' behindDoc='1' locked='1'"));
    EXPECT_EQ(Attribute(anchors[1], "hidden"), "true");
    EXPECT_EQ(Content(FirstElement(anchors[1], "wp:positionH")), "<wp:align>center</wp:align>");
    EXPECT_THAT(anchors[1], HasSubstr("<wp:extent cx='" + Emu(INT32_MAX) + "' cy='0'/><wp:wrapTopAndBottom/>"));
}

TEST(PictureExport, ALinkTakesItsWideNameWhenThatIsWellFormed)
{
    // The second wide name has an unpaired surrogate, so it is not valid UTF-16 and the narrow
    // name is used, whose byte 0x80 is the euro sign in Windows-1252. The picture's name is what
    // follows the last backslash, while descr keeps the whole path.
    const std::pair<std::u16string, std::string> cases[] = {{u"C:\\p\\\u03A9.png", "\xCE\xA9.png"},
                                                            {u"C:\\p\\\xD800.png", "\xE2\x82\xAC.png"}};
    for (const auto& [wide, name] : cases) {
        const auto package = ExportBlock(BlockBuilder().InlineObject({}, LinkData("C:\\p\\\x80.png", wide)));
        const std::string body = package.Body();
        EXPECT_EQ(Attribute(body, "descr"), "C:\\p\\" + name);
        EXPECT_EQ(Attribute(FirstElement(body, "pic:cNvPr"), "name"), name);
        EXPECT_EQ(Attribute(package.Relationship(Attribute(body, "r:link")), "TargetMode"), "External");
    }
}

TEST(PictureExport, AnUnusablePayloadWritesNothingAndLeavesTheNextPictureInItsPlace)
{
    const auto patched = [](size_t offset, int16_t value) { return std::string(Png).replace(offset, 2, Pack(value)); };
    // In turn: an unsupported type, no picture bytes, a metafile of 22 filler bytes, a payload cut
    // to ten bytes, two sizes that run past the end, and a negative size.
    const std::string payloads[] = {
        PictureData("pct", PictureFile),
        PictureData("png", ""),
        PictureData("wmf", std::string(22, 'h')),
        Png.substr(0, 10),
        patched(offsetof(PictureHeader, linkSize), INT16_MAX),
        patched(offsetof(PictureHeader, extraSize), INT16_MAX),
        patched(offsetof(PictureHeader, extraSize), -4),
    };
    for (const std::string& payload : payloads) {
        const auto paragraphs = Elements(
            ExportBlock(BlockBuilder().InlineObject({}, payload).Text(u"\n").InlineObject({}, Png)).Body(), "w:p");
        // The good picture must land in the second paragraph, which fails if a rejected payload
        // shifts the pairing of objects with their data.
        EXPECT_THAT(paragraphs, ElementsAre(Not(HasSubstr("w:drawing")), HasSubstr("w:drawing")));
    }
}

TEST(PictureExport, AnAnchorCountsWithinItsBlockAndNeedNotStartAParagraph)
{
    // Anchor 2 counts characters from the start of the third block and so falls inside "three",
    // the third paragraph of the document. Counted from the document's start it would fall in
    // "one". The object with a default header belongs at the end of the text, in "five".
    const auto package = Export(
        {.blocks = {
             BlockBuilder(u"one\n"), BlockBuilder(u"two\n"),
             BlockBuilder(u"three\nfour\nfive").PositionedObject({.anchor = 2}, Png).PositionedObject({}, Png)}});
    std::vector<size_t> counts;
    for (const std::string& paragraph : Elements(package.Body(), "w:p"))
        counts.push_back(Elements(paragraph, "wp:anchor").size());
    EXPECT_THAT(counts, ElementsAre(0, 0, 1, 0, 1));
}

TEST(FrameExport, RoundTripsLeaveAnObjectWhereTheFirstImportPutIt)
{
    const std::string offsets =
        "<wp:positionH relativeFrom='column'><wp:posOffset>-3175</wp:posOffset></wp:positionH>"
        "<wp:positionV relativeFrom='paragraph'><wp:posOffset>-1905</wp:posOffset></wp:positionV>";
    const std::string oddBorder = "strokeweight='0.75pt' style='position:absolute;margin-left:10pt;margin-top:10pt;"
                                  "width:100pt;height:50pt'";
    // Offsets of -3175 and -1905 EMU are -5 and -3 twips. For the box, the margin of 200 twips is
    // the middle of a 15-twip border, so the outer edge lies at 200 - 7.5 = 192.5, stored as 192.
    const std::pair<std::string, std::array<int32_t, 2>> cases[] = {
        {AnchoredDrawing(offsets), {-5, -3}},
        {Pict(Element("v:shape", TextBox(TextParagraph("box")), oddBorder)), {192, 192}},
    };
    for (const auto& [run, place] : cases) {
        const auto blocks = ImportsOfRoundTrips(WithPicture(Paragraph(run + TextRun("text"))));
        for (const std::string& block : blocks) {
            const ImportedPositionedObject object = ImportedDocument::Read(block).positionedObjects.at(0);
            // The stored x and y are the corner of the area that includes the wrapping distances,
            // so adding the distances back gives the place of the object itself.
            const std::array found{object.x + object.distances.left, object.y + object.distances.top};
            EXPECT_EQ(found, place) << run;
        }
        EXPECT_TRUE(blocks[2] == blocks[1]) << run;
    }
}

TEST(FrameExport, TheShapeRunsAlongTheMiddleOfTheBorder)
{
    // A border of 20 twips is centred on the shape's outline, so each side moves in by 10: 2000 -
    // 20 = 1980 twips, or 99pt, and the left margin is 100 + 10 = 110 twips, or 5.5pt. The frame's
    // page margins 144, 72, 1 and 0 become the inset, and the low byte of the background is red.
    const PositionedObjectHeader header{.kind = HostObjectKind::TextFrame,
                                        .wrap = HostWrap::Around,
                                        .x = 100,
                                        .width = 2000,
                                        .height = 1000,
                                        .flags = ObjectFlag::AlignRight,
                                        .distances = {0, 0, 20, 0}};
    const std::string frame = FrameWith(
        BlockBuilder(u"inside"), {.page = {0, 0, 144, 72, 1, 0}, .background = 0x0000FF, .frameBorderWidth = 20});
    const std::string shape =
        FirstElement(ExportBlock(BlockBuilder().PositionedObject(header, frame)).Body(), "v:shape");
    EXPECT_THAT(shape, HasSubstr("fillcolor='#FF0000' strokeweight='12700' style='width:99pt;height:49pt;"
                                 "position:absolute;margin-left:5.5pt;margin-top:0.5pt;z-index:1;"
                                 "mso-position-horizontal:right;mso-wrap-distance-right:12700;'>"));
    EXPECT_EQ(Attribute(shape, "inset"), "7.2pt,3.6pt,0.05pt,0pt");
    EXPECT_THAT(shape, EndsWith("<w10:wrap type='square'/></v:shape>"));
    EXPECT_EQ(TextOf(shape), "inside");
}

TEST(FrameExport, AnInlineFrameHoldsPicturesButNoFrames)
{
    const InlineObjectHeader header{.kind = HostObjectKind::TextFrame, .width = 2000, .height = 1000};
    // The frame nested in the frame is dropped with its text, which is why the body's text is
    // empty, while the picture beside it stays.
    const auto content = BlockBuilder().InlineObject(header, FrameWith(BlockBuilder(u"lost"))).InlineObject({}, Png);
    const std::string body = ExportBlock(BlockBuilder().InlineObject(header, FrameWith(content))).Body();
    EXPECT_THAT(body, HasSubstr("xe' stroked='f' strokeweight='0' style='width:100pt;height:50pt;"
                                "mso-position-horizontal-relative:char;mso-position-vertical-relative:line;'"));
    EXPECT_THAT(body, HasSubstr("<w10:wrap type='none'/><w10:anchorlock/>"));
    EXPECT_THAT(FirstElement(body, "w:txbxContent"), HasSubstr("<wp:inline"));
    EXPECT_EQ(TextOf(body), "");
}

TEST(FrameExport, AFrameCutShortFailsTheExport)
{
    const std::string frame = FrameWith(BlockBuilder(u"text"));
    // The last size removes 20 bytes from the end. A page frame cut in the same way is still
    // exported, merely without its properties.
    for (const size_t size : {size_t{4}, size_t{20}, frame.size() - 20}) {
        const auto block = BlockBuilder().InlineObject({.kind = HostObjectKind::TextFrame}, frame.substr(0, size));
        EXPECT_NE(TryExport(BuildDocument({.blocks = {block}})).code, KV_SUCCESS) << size;
    }
}

// A frame has no title or base location, yet the sizes of both must fit, and so must that of its string table.
TEST(FrameExport, PropertiesWhoseSizesRunPastThemFailTheExport)
{
    using Edit = void (*)(HostDocumentProperties&);
    const Edit edits[] = {
        [](HostDocumentProperties& h) { h.titleSize = 2; },
        [](HostDocumentProperties& h) { h.baseLocationSize = 2; },
        [](HostDocumentProperties& h) { h.stringTableSize += 2; },
    };
    for (const Edit edit : edits) {
        const std::string frame =
            FrameData({.blocks = {BlockBuilder(u"text")}, .strings = {u"s"}, .editProperties = edit});
        const auto block = BlockBuilder().InlineObject({.kind = HostObjectKind::TextFrame}, frame);
        EXPECT_EQ(TryExport(BuildDocument({.blocks = {block}})).code, KV_INTERNAL_FAILURE);
    }
}

TEST(FrameExport, ATextBoxKeepsAllItsContentInTheBodyAndInAHeader)
{
    const std::string content =
        Element("w:tbl", Element("w:tr", Element("w:tc", TextParagraph("cell")))) +
        Paragraph(Element("w:hyperlink", TextRun("link"), "r:id='link'") + TextRun("a &amp; b"));
    const std::string story = Paragraph(
        Pict(Element("v:shape", TextBox(content) + "<w10:wrap/>", "stroked='f' style='width:100pt;height:50pt'")));
    const MeasuringWindow window({.width = 1900, .height = 500});
    for (const bool inHeader : {false, true}) {
        // The link's relationship has to belong to the part that holds the text box, so it moves
        // to the header along with the story.
        const auto package = RoundTrip((inHeader ? WithHeader(story) : DocxBuilder(story))
                                           .ExternalRelationship("link", "hyperlink", "http://h/p",
                                                                 inHeader ? "word/top.xml" : DocxBuilder::MainPart),
                                       {.window = window.Handle()});
        const std::string xml = package.Xml(inHeader ? "word/header0001.xml" : DocxBuilder::MainPart);
        EXPECT_THAT(Attribute(xml, "style"), StartsWith("width:110.95pt;height:50pt;"));
        const std::string box = FirstElement(xml, "w:txbxContent");
        EXPECT_EQ(TextOf(FirstElement(box, "w:tbl")), "cell");
        EXPECT_THAT(box, HasSubstr("http://h/p"));
        EXPECT_THAT(TextOf(box), EndsWith("linka &amp; b"));
    }
}

TEST(FrameExport, ThePageFrameIsKeptOnThePageAndIgnoredByTheImport)
{
    const std::string frame = FrameWith(BlockBuilder(u"framed"), {.frameBorderWidth = 40});
    // Without its properties it has no border.
    const std::pair<std::string, std::string> cases[] = {
        {frame, "width:497pt;height:47pt;position:absolute;margin-left:12pt;margin-top:30.35pt;"},
        {frame.substr(0, frame.size() - 20), "width:500pt;height:50pt;position:absolute;margin-left:10pt;"},
    };
    for (const auto& [payload, style] : cases) {
        // The width of 30,000 twips is limited to the text width, 12,000 less two margins of 1000,
        // or 500pt. The 40-twip border moves the frame 2pt right and down and takes 3pt off each
        // size. A top of 90,000 gives no place on the page and falls back to 1 cm, so 28.35pt +
        // 2pt = 30.35pt.
        const std::string docx = ExportBytes(
            BuildDocument({.blocks = {BlockBuilder(u"one\ntwo")},
                           .pageObjects = {{{.left = 200, .top = 90'000, .width = 30'000, .height = 1000}, payload}},
                           .sections = {{.fixed = {.page = {12'000, 16'000, 1000, 1000, 1000, 1000}}}}}));
        const auto paragraphs = Elements(ExportedPackage(docx).Body(), "w:p");
        EXPECT_THAT(Attribute(paragraphs.at(0), "style"), StartsWith(style));
        EXPECT_EQ(TextOf(paragraphs.at(0)), "framedone");
        EXPECT_EQ(TextOf(paragraphs.at(1)), "two");

        const auto again = ImportedDocument::Read(ImportBytes(docx));
        EXPECT_EQ(again.text, u"one\ntwo\n");
        EXPECT_THAT(again.positionedObjects, IsEmpty());
    }
}

TEST(FrameExport, ThePageFrameStartsNoHigherThanOneCentimetre)
{
    // The margin is top less 567 twips, or 1 cm: 1567 gives 1000 twips, or 50pt. If the difference
    // is negative or reaches the page height of 16,000, as 16,567 does, the margin is 567 twips
    // instead, or 28.35pt. With ShortTop only the low 16 bits count and nothing is taken off:
    // 0x10064 becomes 100 twips, or 5pt.
    const std::tuple<uint32_t, uint16_t, std::string> cases[] = {
        {1567, 0, "50pt"},
        {567, 0, "0pt"},
        {100, 0, "28.35pt"},  // above 1 cm
        {0, 0, "28.35pt"},
        {16'567, 0, "28.35pt"},                   // at the foot of the page
        {0x1'0064, ObjectFlag::ShortTop, "5pt"},  // 16 bits, and not moved up
    };
    for (const auto& [top, flags, margin] : cases) {
        const std::string docx = ExportBytes(BuildDocument(
            {.pageObjects = {{{.top = top, .width = 1000, .height = 1000, .flags = flags}, FrameWith(BlockBuilder())}},
             .sections = {{.fixed = {.page = {12'000, 16'000, 1000, 1000, 1000, 1000}}}}}));
        EXPECT_THAT(Attribute(ExportedPackage(docx).Body(), "style"), HasSubstr(";margin-top:" + margin + ";")) << top;
    }
}

}  // namespace
}  // namespace kvdocx::test
