/*
 * Imports inline drawings and v:shape pictures and checks what the host is given for each: the
 * picture file itself, a link, or nothing. The builder puts images and relationships into a
 * package, and a drawing names one of them by its relationship id, so most cases pair an id with
 * the state of its target. The tests then read the payload, size and flags of the resulting
 * objects, and the markers that carry hyperlinks.
 */
#include "support/drawing_fixtures.h"

namespace kvdocx::test {
namespace {

// Bytes that a picture's payload holds besides the file itself.
constexpr size_t PictureOverhead = 26;

TEST(Pictures, AnInlinePictureCarriesItsFileUnchanged)
{
    const auto document = Import(WithPicture(Paragraph(TextRun("a") + InlineDrawing() + TextRun("b"))));
    EXPECT_EQ(document.text, u"a\1b\n");
    const ImportedInlineObject& picture = document.inlineObjects.at(0);
    EXPECT_EQ(picture.kind, HostObjectKind::Picture);
    EXPECT_EQ(picture.width, 1440);
    EXPECT_EQ(picture.height, 720);
    EXPECT_EQ(picture.payloadLength, PictureFile.size() + PictureOverhead);
    EXPECT_EQ(picture.PictureExtension(), "png");
    EXPECT_EQ(picture.PictureFile(), PictureFile);
}

TEST(Pictures, AMetafileAlwaysHasOnePlaceableHeader)
{
    const std::string bare(40, 'm');
    const auto document = [](const std::string& file) {
        return DocxBuilder(Paragraph(InlineDrawing())).Image("picture", "a.wmf", file);
    };
    const ImportedInlineObject picture = Import(document(bare)).inlineObjects.at(0);
    // The 48 are PictureOverhead plus the 22 bytes of the placeable header that a bare metafile
    // gains.
    EXPECT_EQ(picture.payloadLength, bare.size() + 48);
    const std::string placeable = picture.PictureFile();
    EXPECT_THAT(placeable, StartsWith("\xD7\xCD\xC6\x9A"));
    // A file that already has the header must not gain a second one, and the export takes the
    // header off again, which gives back the bare file.
    EXPECT_EQ(Import(document(placeable)).inlineObjects.at(0).PictureFile(), placeable);
    EXPECT_EQ(RoundTrip(document(bare)).Raw("word/media/image0001.wmf"), bare);
}

TEST(Pictures, WhatCannotBeCarriedBecomesALinkOfUnknownFormat)
{
    // One way to fail per line: no picture in the graphic, an id without relationship, a part that
    // is absent, empty, of unknown extension or overridden to a type that is no image, an embedded
    // id that leads outside the package, a link to a part inside it, and a link name that is too
    // long.
    const std::string graphics[] = {
        "<a:graphic><a:graphicData uri='urn:chart'/></a:graphic>",
        Graphic("r:embed='nothing'"),
        Graphic("r:embed='missing'"),
        Graphic("r:embed='empty'"),
        Graphic("r:embed='untyped'"),
        Graphic("r:embed='overridden'"),
        Graphic("r:embed='outside'"),
        Graphic("r:link='picture'"),
        Graphic("r:link='overlong'"),
    };
    for (const std::string& graphic : graphics) {
        // All these relationships are in each document, so the graphic alone chooses the case.
        const auto document = Import(WithPicture(Paragraph(InlineDrawing(graphic)))
                                         .Relationship("missing", "image", "media/missing.png")
                                         .Image("empty", "empty.png", "")
                                         .Image("untyped", "b.xyz", PictureFile)
                                         .Image("overridden", "b.png", PictureFile)
                                         .Part("word/media/b.png", PictureFile, "application/xml")
                                         .ExternalRelationship("outside", "image", "C:\\b.png")
                                         .ExternalRelationship("overlong", "image", std::string(40'000, 'n')));
        EXPECT_EQ(document.inlineObjects.at(0).LinkName(), u"Unknown Format") << graphic;
    }
}

// A part's content type is the Override that names it, and only without one the Default of its extension.
TEST(Pictures, AnOverrideGivesThePictureItsFormat)
{
    // The bytes stay those of PictureFile, so "a.wmf" must not get a placeable header: the
    // Override makes it a png.
    for (const std::string file : {"a.xyz", "a.wmf"}) {
        const auto docx = DocxBuilder(Paragraph(InlineDrawing()))
                              .Image("picture", file, PictureFile)
                              .Part("word/media/" + file, PictureFile, "image/png");
        const ImportedInlineObject picture = Import(docx).inlineObjects.at(0);
        EXPECT_EQ(picture.PictureExtension(), "png") << file;
        EXPECT_EQ(picture.PictureFile(), PictureFile) << file;
    }
}

// Where the relationship of a v:imagedata gives no picture that the host can show, the file it was made from can
// stand in for it; a part of a known format that is missing or empty cannot be told from a lost picture, and a part
// of no known format without that file still holds its place.
TEST(Pictures, AnImageDataOfNoKnownFormatShowsTheFileItCameFrom)
{
    // Only the last line leaves no object: it has neither a relationship nor a file name to show.
    const std::pair<std::string, std::u16string> cases[] = {
        {R"(r:id='untyped' o:href='C:\pics\a.png')", uR"(C:\pics\a.png)"},
        {R"(r:id='nothing' o:href='C:\pics\a.png')", uR"(C:\pics\a.png)"},
        {R"(r:id='missing' o:href='C:\pics\a.png')", u"Unknown Format"},
        {R"(r:id='empty' o:href='C:\pics\a.png')", u"Unknown Format"},
        {"r:id='untyped'", u"Unknown Format"},
        {"r:id='nothing'", u""},
    };
    for (const auto& [attributes, link] : cases) {
        const std::string shape =
            Element("v:shape", "<v:imagedata " + attributes + "/>", "style='width:10pt;height:10pt'");
        const auto objects = Import(DocxBuilder(Paragraph(Pict(shape)))
                                        .Image("untyped", "b.xyz", PictureFile)
                                        .Relationship("missing", "image", "media/missing.png")
                                        .Image("empty", "empty.png", ""))
                                 .inlineObjects;
        if (link.empty())
            EXPECT_THAT(objects, IsEmpty()) << attributes;
        else
            EXPECT_EQ(objects.at(0).LinkName(), link) << attributes;
    }
}

TEST(Pictures, ALinkIsResolvedAgainstTheDocument)
{
    const std::string size = "style='width:10pt;height:10pt'";
    // Both drawings share the relationship, but the shape's own o:href wins over it. Relative
    // names are put after the document's directory, with backslashes: pics/a.png becomes
    // C:\Docs\pics\a.png.
    const auto document =
        Import(DocxBuilder(Paragraph(InlineDrawing(Graphic("r:link='file'")) +
                                     Pict(Element("v:shape", "<v:imagedata r:href='file' o:href='b.png'/>", size))))
                   .ExternalRelationship("file", "image", "pics/a.png"),
               {.documentDirectory = u"C:\\Docs\\"});
    EXPECT_EQ(document.inlineObjects.at(0).LinkName(), u"C:\\Docs\\pics\\a.png");
    EXPECT_EQ(document.inlineObjects.at(1).LinkName(), u"C:\\Docs\\b.png");
}

// A linked picture names a file, so a query means nothing to it; a hyperlink keeps its query, with the path's
// backslashes, and in the link directory with its separators escaped.
TEST(Pictures, ALinkedPictureDropsTheQueryOfAnyPathThatAHyperlinkKeeps)
{
    using Texts = std::array<std::u16string_view, 4>;  // picture and hyperlink, without and with a link directory
    // With a link directory only the file name and, for a hyperlink, the query survive of the
    // target, whatever kind of path it was. A question mark with nothing after it is dropped even
    // from the hyperlink.
    const std::pair<std::string, Texts> cases[] = {
        {R"(C:\x\f.png?q=a/b)", {uR"(C:\x\f.png)", uR"(C:\x\f.png?q=a\b)", uR"(D:\L\f.png)", uR"(D:\L\f.png?q=a%2Fb)"}},
        {R"(\\s\share\f.png?q=a/b)",
         {uR"(\\s\share\f.png)", uR"(\\s\share\f.png?q=a\b)", uR"(D:\L\f.png)", uR"(D:\L\f.png?q=a%2Fb)"}},
        {"http://h/x/f.png?q=a/b",
         {u"http://h/x/f.png", u"http://h/x/f.png?q=a/b", uR"(D:\L\f.png)", uR"(D:\L\f.png?q=a%2Fb)"}},
        {R"(C:\x\f.png?)", {uR"(C:\x\f.png)", uR"(C:\x\f.png)", uR"(D:\L\f.png)", uR"(D:\L\f.png)"}},
    };
    for (const auto& [target, expected] : cases) {
        const auto docx = DocxBuilder(Paragraph(Element("w:hyperlink", TextRun("a"), "r:id='page'") +
                                                InlineDrawing(Graphic("r:link='file'"))))
                              .ExternalRelationship("page", "hyperlink", target)
                              .ExternalRelationship("file", "image", target);
        // Texts holds both results without a directory first, hence 0 and 1, then both with one, 2
        // and 3.
        for (const bool redirected : {false, true}) {
            const auto document = Import(docx, {.linkDirectory = redirected ? u"D:\\L" : u""});
            EXPECT_EQ(document.inlineObjects.at(0).LinkName(), expected[redirected ? 2 : 0]) << target;
            EXPECT_EQ(document.markers.at(0).Target(), expected[redirected ? 3 : 1]) << target;
        }
    }
}

TEST(Pictures, LocksAndHyperlinkBelongToTheirOwnPictureAndHugeSizesSaturate)
{
    // Both sizes exceed INT16_MAX, and the first does not fit 32 bits either, so narrowing it
    // before the clamp would show. Attributes set to 0 have no effect: the picture is neither
    // hidden nor barred from resizing.
    const std::string first = Extent(int64_t{1} << 40, 40'000) +
                              "<wp:docPr hidden='0'><a:hlinkClick r:id='link'/></wp:docPr><wp:cNvGraphicFramePr>"
                              "<a:graphicFrameLocks noMove='1' noResize='0'/></wp:cNvGraphicFramePr>";
    const auto document = Import(WithPicture(Paragraph(InlineDrawing(first + Graphic()) + InlineDrawing()))
                                     .ExternalRelationship("link", "hyperlink", "http://h/p"));
    EXPECT_EQ(document.inlineObjects.at(0).flags, ObjectFlag::NoMove);
    EXPECT_EQ(document.inlineObjects.at(0).width, INT16_MAX);
    EXPECT_EQ(document.inlineObjects.at(0).height, INT16_MAX);
    // The second picture shows that the locks end with the first.
    EXPECT_EQ(document.inlineObjects.at(1).flags, 0);
    ASSERT_THAT(document.markers, SizeIs(1));
    EXPECT_EQ(document.markers[0].Target(), u"http://h/p");
    // The link covers the picture's own character and nothing else.
    EXPECT_EQ(document.markers[0].text, u"\1");
}

TEST(Pictures, HiddenDrawingsAndTallOnesInHeadersLeaveNothing)
{
    // Both spellings of true hide a drawing, and the inline one does not even leave its
    // placeholder character in the text.
    const auto document = Import(WithPicture(
        Paragraph(InlineDrawing("<wp:docPr hidden='true'/>" + Graphic()) + AnchoredDrawing("", "hidden='1'"))));
    EXPECT_EQ(document.text, u"");
    EXPECT_THAT(document.positionedObjects, IsEmpty());

    // In a header a height of 5760 is already too much and 5759 is kept; hidden='0' does not hide.
    const auto header =
        Import(WithHeader(Paragraph(AnchoredDrawing("", "", 5760) + AnchoredDrawing("", "hidden='0'", 5759))))
            .Story(DefaultHeader);
    ASSERT_THAT(header.positionedObjects, SizeIs(1));
    EXPECT_EQ(header.positionedObjects[0].height, 5759);
}

}  // namespace
}  // namespace kvdocx::test
