/*
 * Imports documents that hold an OLE object with a preview picture, and checks the storage that
 * the object ends up with. Document ties the markup to a preview file and a storage through the
 * relationship ids preview and object, and Png builds picture files from raw rows. CachedMetafile
 * makes a round trip to get at the metafile written for the object, and FirstPixels reads colours
 * back from the bitmap inside. Where the preview or the object cannot be used, the tests expect
 * the untouched storage or a plain picture.
 */
#include "support/filter.h"
#include "support/ole_fixtures.h"

#include <zlib.h>

namespace kvdocx::test {
namespace {

using namespace std::string_literals;

const std::string Storage = StorageWith(u"Contents", "native data");
const std::string Metafile = RectangleMetafile(7, 9);
const std::string Embedded = "Type='Embed' DrawAspect='Content'";
// 2000 x 1000 twips in hundredths of a millimetre.
const std::string PresentationExtent = Pack(3528, 1764);

std::string ObjectShape(const std::string& attributes, const std::string& style = {})
{
    // 100 by 50 points are the 2000 by 1000 twips behind PresentationExtent, so both have to
    // change together. ShapeID ties the object to the shape, whose preview has a relationship of
    // its own.
    return Element("v:shape", "<v:imagedata r:id='preview'/>",
                   "id='s1' style='width:100pt;height:50pt;" + style + "'") +
           Element("o:OLEObject", "", "ShapeID='s1' r:id='object' " + attributes);
}

std::string ObjectParagraph(const std::string& attributes = Embedded)
{
    return Paragraph(Element("w:r", Element("w:object", ObjectShape(attributes))));
}

DocxBuilder Document(const std::string& file, const std::string& preview, const std::string& storage = Storage,
                     const std::string& body = ObjectParagraph())
{
    return DocxBuilder(body).Image("preview", file, preview).OleObject("object", storage);
}

std::string CachedMetafile(const std::string& file, const std::string& preview)
{
    return RoundTrip(Document(file, preview)).Raw("word/media/OLEImage0001.wmf");
}

std::string BigEndian(uint32_t value)
{
    return Pack(__builtin_bswap32(value));
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    const std::string summed = type + data;
    const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(summed.data()), SizeOf(summed));
    return BigEndian(SizeOf(data)) + summed + BigEndian(static_cast<uint32_t>(sum));
}

enum class PngType : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, RgbAlpha = 6 };

// The defaults make one row of two RGB pixels. File compresses rows as they are and does not check
// them against the size, type or depth.
struct Png {
    PngType type = PngType::Rgb;
    uint8_t depth = 8;
    std::string rows = "\0RGBrgb"s;  // each starts with its filter
    std::string chunks;
    bool interlaced = false;
    uint32_t width = 2;
    uint32_t height = 1;

    std::string File() const
    {
        // compress takes the upper bound as its room and replaces size with the length it used, to
        // which the buffer is cut below.
        uLongf size = compressBound(SizeOf(rows));
        std::string deflated(size, '\0');
        compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
                 SizeOf(rows));
        return "\x89PNG\r\n\x1A\n" +
               PngChunk("IHDR", Pack(BigEndian(width), BigEndian(height), depth, type, uint16_t{0}, interlaced)) +
               chunks + PngChunk("IDAT", deflated.substr(0, size)) + PngChunk("IEND", "");
    }
};

// The first two pixels of a bitmap, each as blue, green and red.
std::string FirstPixels(const std::string& bitmap)
{
    constexpr size_t BitsOffset = 14, HeaderSize = 40, ColourSize = 4;
    const auto bits = Cursor(bitmap, BitsOffset).Read<uint16_t>();
    if (bits == 24)
        return bitmap.substr(HeaderSize, 6);
    // The palette of 4-byte colours lies between header and pixels. Reading the first two pixel
    // bytes with the high byte first puts pixel 1 into the top bits: with 4 bits, 3C gives index 3
    // and then C.
    const auto indexes = __builtin_bswap16(Cursor(bitmap, HeaderSize + (ColourSize << bits)).Read<uint16_t>());
    const auto colour = [&](int pixel) {
        const size_t index = (indexes >> (16 - bits * pixel)) % (1 << bits);
        return bitmap.substr(HeaderSize + index * ColourSize, 3);
    };
    return colour(1) + colour(2);
}

TEST(OleImport, AnObjectKeepsItsDataAndCachesItsPreviewAtItsSize)
{
    const ImportedInlineObject object = Import(Document("p.png", Png().File())).inlineObjects.at(0);
    EXPECT_EQ(object.kind, HostObjectKind::OleObject);
    EXPECT_THAT(object.OleStorage(), HasSubstr("native data"));
    EXPECT_THAT(object.OleStorage(), HasSubstr(PresentationExtent));

    // The left in its style gives the shape a position, so it arrives among the positioned objects
    // instead of the inline ones.
    const std::string floating = Paragraph(Element("w:r", Element("w:pict", ObjectShape(Embedded, "left:9pt"))));
    EXPECT_THAT(Import(Document("p.wmf", Metafile, Storage, floating)).positionedObjects.at(0).OleStorage(),
                HasSubstr(PresentationExtent));
}

TEST(OleImport, AMetafilePreviewSurvivesTheRoundTripWithoutItsPlaceableHeader)
{
    EXPECT_EQ(CachedMetafile("p.wmf", Metafile), Metafile);
    // The 4-byte key and 18 more bytes make up the 22 bytes of a placeable header.
    EXPECT_EQ(CachedMetafile("p.wmf", Pack(0x9AC6CDD7, std::string(18, '\1'), Metafile)), Metafile);
}

TEST(OleImport, EveryKindOfPngGivesItsPixels)
{
    const std::string palette = PngChunk("PLTE", "xyzRGBrgb");
    // The full stops fill bytes that must not show: transparency and the low bytes of 16-bit
    // samples. Grey of few bits is spread over the full range, so the 2-bit byte 60 holds 1 and 2
    // and gives 55 and AA. Interlaced, the two pixels fall into different passes, each row with
    // its own filter byte.
    const std::tuple<const char*, Png, std::string> cases[] = {
        {"1-bit grey", {PngType::Grey, 1, "\0\x80"s}, "\xFF\xFF\xFF\0\0\0"s},
        {"2-bit grey", {PngType::Grey, 2, "\0\x60"s}, "\x55\x55\x55\xAA\xAA\xAA"},
        {"4-bit grey", {PngType::Grey, 4, "\0\x3C"s}, "\x33\x33\x33\xCC\xCC\xCC"},
        {"16-bit grey with alpha", {PngType::GreyAlpha, 16, "\0A...B..."s}, "AAABBB"},
        {"2-bit palette", {PngType::Palette, 2, "\0\x60"s, palette}, "BGRbgr"},
        {"palette with transparency", {PngType::Palette, 8, "\0\1\2"s, palette + PngChunk("tRNS", "..")}, "BGRbgr"},
        {"RGB", {}, "BGRbgr"},
        {"16-bit RGB with alpha", {PngType::RgbAlpha, 16, "\0R.G.B...r.g.b..."s}, "BGRbgr"},
        {"interlaced", {.rows = "\0RGB\0rgb"s, .interlaced = true}, "BGRbgr"},
    };
    for (const auto& [name, png, pixels] : cases)
        EXPECT_EQ(FirstPixels(BitmapIn(CachedMetafile("p.png", png.File()))), pixels) << name;
}

TEST(OleImport, APngKeepsItsResolution)
{
    constexpr size_t ResolutionOffset = 24;
    const auto resolution = [](const Png& png) {
        return BitmapIn(CachedMetafile("p.png", png.File())).substr(ResolutionOffset, 8);
    };
    EXPECT_EQ(resolution({}), Pack(3780, 3780));
    // The horizontal resolution of 0 gives way to the vertical 5000. Without pHYs the 3780 pixels
    // per metre are 96 per inch.
    EXPECT_EQ(resolution({.chunks = PngChunk("pHYs", BigEndian(0) + BigEndian(5000) + '\1')}), Pack(5000, 5000));
}

TEST(OleImport, WithoutAUsablePreviewTheStorageStaysAsItCame)
{
    const std::string png = Png().File();
    // Cutting 20 bytes takes the 12 of IEND, the checksum of IDAT and the last 4 of its compressed
    // data. The row of the too wide picture is complete, 1 filter byte and 32768 pixels, so that
    // nothing but the width rules it out.
    const std::pair<std::string, std::string> cases[] = {
        {"other-format.jpeg", "a photograph"},
        {"truncated.png", png.substr(0, png.size() - 20)},
        {"too-wide.png", Png{.type = PngType::Grey, .rows = std::string(32769, '\0'), .width = 32768}.File()},
        {"too-large.png", Png{.width = 32767, .height = 32767}.File()},
        {"rubbish.wmf", std::string(200, 'x')},
        {"rubbish.emf", std::string(200, 'x')},
    };
    for (const auto& [file, preview] : cases)
        EXPECT_EQ(Import(Document(file, preview)).inlineObjects.at(0).OleStorage(), Storage) << file;
}

TEST(OleImport, WhatCannotBeEmbeddedStaysAPicture)
{
    // 512 bytes are just the header of a compound file, and the corrupt storage keeps only the 8
    // bytes of the signature. The preview is intact in these cases and can serve as the picture.
    const std::pair<const char*, DocxBuilder> cases[] = {
        {"link", Document("p.wmf", Metafile, Storage, ObjectParagraph("Type='Link'"))},
        {"icon", Document("p.wmf", Metafile, Storage, ObjectParagraph("DrawAspect='Icon'"))},
        {"header only", Document("p.wmf", Metafile, Storage.substr(0, 512))},
        {"corrupt", Document("p.wmf", Metafile, Storage.substr(0, 8) + std::string(2000, 'x'))},
    };
    for (const auto& [name, docx] : cases)
        EXPECT_EQ(Import(docx).inlineObjects.at(0).kind, HostObjectKind::Picture) << name;

    EXPECT_EQ(Import(Document("p.wmf", Metafile), {.optionFlags = KV_OPTION_IGNORE_OLE}).inlineObjects.at(0).kind,
              HostObjectKind::Picture);
}

TEST(OleImport, AShapeIdThatRecursInAHeaderKeepsItsOwnStorage)
{
    const std::string section = "<w:sectPr><w:headerReference w:type='default' r:id='top'/></w:sectPr>";
    const std::string other = StorageWith(u"Contents", "other data");
    // Body and header use the same shape id and the same relationship ids, so only the part they
    // belong to tells the storages apart. The photo is no usable preview, which lets both storages
    // be compared whole.
    const ImportedDocument document =
        Import(Document("p.jpeg", "photo", Storage, ObjectParagraph() + section)
                   .Header("top", ObjectParagraph())
                   .Image("preview", "q.jpeg", "photo", "word/top.xml")
                   .Part("word/embeddings/other.bin", other)
                   .Relationship("object", "oleObject", "embeddings/other.bin", "word/top.xml"));
    EXPECT_EQ(document.inlineObjects.at(0).OleStorage(), Storage);
    EXPECT_EQ(document.Story(DefaultHeader).inlineObjects.at(0).OleStorage(), other);
}

}  // namespace
}  // namespace kvdocx::test
