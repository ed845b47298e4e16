/*
 * Checks how embedded OLE objects are exported: the storage goes into a part unchanged, a metafile
 * preview is written beside it, and a shape in the text ties the two together. Object wraps a
 * storage in a block, and PreviewOf exports that block and reads its preview. A storage without a
 * usable presentation gives a rectangle of the object's size, which the tests compare with
 * Placeholder.
 */
#include "support/filter.h"
#include "support/ole_fixtures.h"

namespace kvdocx::test {
namespace {

const InlineObjectHeader ObjectHeader{.kind = HostObjectKind::OleObject, .width = 1440, .height = 720};
const std::string PlainStorage = StorageWith(u"Contents", "native data");
// The same size as ObjectHeader in hundredths of a millimetre: 1440 twips are one inch, or 2540,
// and 720 are 1270.
const std::string Placeholder = RectangleMetafile(2540, 1270);

BlockBuilder Object(const std::string& storage, const InlineObjectHeader& header = ObjectHeader)
{
    return BlockBuilder().InlineObject(header, OleData(storage));
}

std::string PreviewOf(const std::string& storage, const InlineObjectHeader& header = ObjectHeader)
{
    // The name is that of the first object's preview, so the block should hold just one object.
    return ExportBlock(Object(storage, header)).Raw("word/media/OLEImage0001.wmf");
}

TEST(OleExport, AnObjectBecomesAShapeWithItsPreviewAndItsUnchangedStorage)
{
    const std::string second = StorageWith(u"Contents", "other data");
    InlineObjectHeader halved = ObjectHeader;
    // Half of one inch is 36pt in the style, while w:dxaOrig keeps the unscaled 1440.
    halved.scaleX = 50;
    const ExportedPackage package =
        ExportBlock(Object(PlainStorage, halved).InlineObject(ObjectHeader, OleData(second)));

    const std::vector<std::string> objects = Elements(package.Body(), "w:object");
    ASSERT_THAT(objects, SizeIs(2));
    EXPECT_EQ(Attribute(objects[0], "w:dxaOrig"), "1440");
    EXPECT_THAT(Attribute(objects[0], "style"), HasSubstr("width:36pt"));
    EXPECT_THAT(objects[0], HasSubstr("<v:shapetype"));
    EXPECT_THAT(objects[1], Not(HasSubstr("<v:shapetype")));

    const std::string link = FirstElement(objects[1], "o:OLEObject");
    EXPECT_THAT(link, HasSubstr("Type='Embed' ProgID='' ShapeID='_x0000_s1026' DrawAspect='Content' ObjectID='1026'"));
    EXPECT_EQ(package.RelatedPart(Attribute(link, "r:id")), "word/embeddings/OLEObject0002.bin");
    EXPECT_EQ(package.RelatedPart(Attribute(FirstElement(objects[1], "v:imagedata"), "r:id")),
              "word/media/OLEImage0002.wmf");
    EXPECT_EQ(package.Raw("word/embeddings/OLEObject0001.bin"), PlainStorage);
    EXPECT_EQ(package.Raw("word/embeddings/OLEObject0002.bin"), second);
}

// A shape finds its type only in its own part, where a text frame's content lies too.
TEST(OleExport, EachPartThatHoldsObjectsDefinesTheirShapeTypeOnceBeforeTheFirst)
{
    const InlineObjectHeader frame{.kind = HostObjectKind::TextFrame, .width = 2000, .height = 1000};
    // The object inside the frame comes before the one beside it, so the frame's content must hold
    // the definition and the later object must not repeat it.
    const BlockBuilder framed = BlockBuilder()
                                    .InlineObject(frame, FrameData({.blocks = {Object(PlainStorage)}}))
                                    .InlineObject(ObjectHeader, OleData(PlainStorage));
    const ExportedPackage package = Export(
        {.blocks = {Object(PlainStorage)},
         .sections = {{.header = Object(PlainStorage), .firstPageHeader = framed, .footer = BlockBuilder(u"f")}}});
    for (const std::string part : {"word/header0001.xml", "word/header0001_first.xml", "word/document.xml"}) {
        const std::string xml = package.Xml(part);
        EXPECT_THAT(Elements(xml, "v:shapetype"), SizeIs(1)) << part;
        EXPECT_LT(xml.find("<v:shapetype"), xml.find("type='#_x0000_t75'")) << part;
    }
    EXPECT_THAT(FirstElement(package.Xml("word/header0001_first.xml"), "w:txbxContent"), HasSubstr("<v:shapetype"));
    EXPECT_THAT(package.Xml("word/footer0001.xml"), Not(HasSubstr("v:shapetype")));
}

TEST(OleExport, ThePreviewIsTheCachedMetafileOrElseAnEmptyRectangle)
{
    const std::string cached = RectangleMetafile(7, 9);
    EXPECT_EQ(RecordsOf(PreviewOf(StoragePresenting(PresentationFormat::Metafile, cached))), RecordsOf(cached));
    EXPECT_EQ(PreviewOf(PlainStorage), Placeholder);
    // 30000 twips would be 52917 hundredths of a millimetre, more than the metafile's signed 16
    // bits hold, so the width stops at 32767.
    EXPECT_EQ(PreviewOf(PlainStorage, {.kind = HostObjectKind::OleObject, .width = 30000, .height = 720}),
              RectangleMetafile(32767, 1270));
}

TEST(OleExport, ABitmapPresentationIsDrawnIntoAMetafile)
{
    // Rows are padded to four bytes, so the two rows of each bitmap take exactly these eight
    // bytes. A table of 1024 bytes has 256 colours of four bytes, the short one has 128, and the
    // bit fields are three colour masks.
    const std::string pixels = "abcdefgh";
    const std::pair<const char*, std::string> cases[] = {
        {"24 bits", BitmapHeader(1, 2, 24)},
        {"top-down with a full table", BitmapHeader(4, -2, 8) + std::string(1024, '\1')},
        {"short table", BitmapHeader(4, 2, 8, 0, 128) + std::string(512, '\1')},
        {"bit fields", BitmapHeader(2, 2, 16, 3) + Pack(0xF800, 0x7E0, 0x1F)},
    };
    for (const auto& [name, info] : cases) {
        const std::string preview = PreviewOf(StoragePresenting(PresentationFormat::Bitmap, info + pixels));
        EXPECT_EQ(BitmapIn(preview).substr(sizeof(BitmapInfoHeader)), info.substr(sizeof(BitmapInfoHeader)) + pixels)
            << name;
        // The record holds the height first, and the top-down bitmap's -2 must appear there as 2.
        EXPECT_THAT(preview, HasSubstr(Pack(windows_metafile::SetWindowExt, int16_t{2}))) << name;
    }
}

TEST(OleExport, AnUnsoundBitmapGivesTheEmptyRectangle)
{
    // No width, a height whose sign cannot be reversed, 3,000,000 bytes of pixels where six are
    // present, and a colour count that, times four bytes, wraps to 0 in 32 bits.
    for (const std::string& header : {BitmapHeader(0, 1, 24), BitmapHeader(1, INT32_MIN, 24),
                                      BitmapHeader(1000, 1000, 24), BitmapHeader(1, 1, 8, 0, 0x40000000)})
        EXPECT_EQ(PreviewOf(StoragePresenting(PresentationFormat::Bitmap, header + "pixels")), Placeholder);
}

TEST(OleExport, ACorruptStorageFailsTheExport)
{
    EXPECT_EQ(TryExport(BuildDocument({.blocks = {Object(std::string(2000, 'x'))}})).code, 5);
}

TEST(OleExport, APayloadThatIsNoBlobBecomesANoticeAndSparesLaterObjects)
{
    constexpr size_t StorageSizeOffset = 38;
    // The size claims all but ten bytes of the payload, though 38 bytes already lie before the
    // size field, so it runs past the end.
    const std::string overlong = Patched(OleData(PlainStorage), StorageSizeOffset, SizeOf(OleData(PlainStorage)) - 10);
    const ExportedPackage package = ExportBlock(
        BlockBuilder().InlineObject(ObjectHeader, overlong).InlineObject(ObjectHeader, OleData(PlainStorage)));
    EXPECT_EQ(TextOf(package.Body()), "Problem with OLE-object");
    EXPECT_EQ(package.Raw("word/embeddings/OLEObject0001.bin"), PlainStorage);
    EXPECT_FALSE(package.Has("word/embeddings/OLEObject0002.bin"));
}

}  // namespace
}  // namespace kvdocx::test
