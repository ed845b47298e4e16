/*
 * Checks the chain of records in a Windows metafile and builds new metafiles around an enhanced
 * metafile or a bitmap. Each builder hands BuildMetafile a callback that adds the records in the
 * order in which they are to be played. The enhanced kind is built twice, because its checksum
 * depends on the words of the finished result.
 */
#include "platform/metafile.h"

#include "platform/metafile_records.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace kvdocx::platform {
namespace {

constexpr uint16_t AnisotropicMapMode = 8;
constexpr uint16_t ColourOnColourStretchMode = 3;
constexpr uint16_t FirstObject = 0;

#pragma pack(push, 1)

// The fixed part of the record that draws a bitmap; the bitmap's header and pixels follow it
// directly. Packing matters, as the structure is written byte for byte.
struct StretchDibParameters {
    static constexpr uint32_t SourceCopy = 0x00CC0020;
    static constexpr uint16_t RgbColours = 0;

    uint32_t rasterOperation = SourceCopy;
    uint16_t colourUsage = RgbColours;
    MetafilePoint sourceExtent;
    MetafilePoint sourceOrigin;
    MetafilePoint targetExtent;
    MetafilePoint targetOrigin;
};
static_assert(sizeof(StretchDibParameters) == 22);

struct EmfRectangle {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
static_assert(sizeof(EmfRectangle) == 16);

// The part that all versions of the header have in common. Longer headers exist, so headerSize may
// exceed this structure.
struct EmfHeader {
    static constexpr uint32_t Type = 1;
    static constexpr uint32_t Signature = 0x464D4520;  // " EMF"

    uint32_t type;
    uint32_t headerSize;
    EmfRectangle bounds;
    EmfRectangle frame;  // hundredths of a millimetre
    uint32_t signature;
    uint32_t version;
    uint32_t fileSize;
    std::array<uint8_t, 36> rest;
};
static_assert(sizeof(EmfHeader) == 88);

// Precedes each piece of an enhanced metafile that travels in comment records.
struct EmfComment {
    static constexpr uint16_t Escape = 0x000F;
    static constexpr size_t LargestPiece = 8192;
    static constexpr uint32_t EnhancedMetafileType = 1;
    static constexpr uint32_t Version1 = 0x10000;

    uint32_t identifier = 0x43464D57;  // "WMFC"
    uint32_t type = EnhancedMetafileType;
    uint32_t version = Version1;
    // Set in the first piece alone; the later ones carry 0.
    uint16_t checksum = 0;
    uint32_t flags = 0;
    uint32_t pieceCount = 0;
    uint32_t pieceSize = 0;
    // The bytes that follow in later pieces, not counting this one.
    uint32_t remainingSize = 0;
    uint32_t totalSize = 0;
};
static_assert(sizeof(EmfComment) == 34);

#pragma pack(pop)

bool IsKnownHeader(const MetafileHeader& header)
{
    return (header.type == MetafileType::Memory || header.type == MetafileType::Disk) &&
           (header.version == MetafileVersion::WithoutDibs || header.version == MetafileVersion::WithDibs) &&
           header.headerSize == MetafileHeader().headerSize;
}

// The file size in the header may be smaller than the buffer, so bytes after the metafile are
// tolerated; the caller cuts them off.
std::optional<EmfHeader> ReadEmfHeader(ByteView emf)
{
    if (emf.size() < sizeof(EmfHeader))
        return std::nullopt;
    const auto header = ByteReader(emf).Read<EmfHeader>();
    const bool sound = header.type == EmfHeader::Type && header.signature == EmfHeader::Signature &&
                       header.headerSize >= sizeof header && header.headerSize <= header.fileSize &&
                       header.fileSize <= emf.size();
    return sound ? std::optional(header) : std::nullopt;
}

// A frame too large for 16 bits keeps its proportions.
MetafilePoint FrameExtent(EmfRectangle frame)
{
    // Widened first, so that the subtraction cannot overflow; a mirrored frame counts by its
    // absolute size.
    const int64_t width = std::abs(int64_t{frame.right} - frame.left);
    const int64_t height = std::abs(int64_t{frame.bottom} - frame.top);
    // Up to 32767 the divisor is 1 and nothing changes. A frame of 100000 by 40000 gives 100000 /
    // 32768 + 1 = 4, and so becomes 25000 by 10000.
    const int64_t divisor = std::max(width, height) / (INT16_MAX + 1) + 1;
    // A very thin side is kept at 1, since an extent of 0 could not be scaled.
    const auto scaled = [&](int64_t side) { return static_cast<int16_t>(std::max<int64_t>(side / divisor, 1)); };
    return {scaled(height), scaled(width)};
}

void AddEmfComments(MetafileWriter& records, ByteView emf, uint16_t checksum)
{
    EmfComment comment{.checksum = checksum, .totalSize = static_cast<uint32_t>(emf.size())};
    // Rounded up: 20000 bytes make three pieces of 8192, 8192 and 3616 bytes, with 11808, 3616 and
    // 0 remaining after them.
    comment.pieceCount = static_cast<uint32_t>((emf.size() + EmfComment::LargestPiece - 1) / EmfComment::LargestPiece);
    // The step of the loop clears the checksum after the first piece. If every piece carried it,
    // it would enter the sum more than once and the total would miss 0.
    for (ByteReader reader(emf); reader.Has(1); comment.checksum = 0) {
        const ByteView piece = reader.ReadBytes(std::min(reader.Remaining(), EmfComment::LargestPiece));
        comment.pieceSize = static_cast<uint32_t>(piece.size());
        comment.remainingSize = static_cast<uint32_t>(reader.Remaining());
        // At most 34 + 8192 = 8226, which fits the record's 16-bit byte count.
        const auto size = static_cast<uint16_t>(sizeof comment + piece.size());
        records.Add(MetafileFunction::Escape, EmfComment::Escape, size, comment, piece);
    }
}

// Wraps modulo 65536, as the checksum needs. An odd byte at the end is not counted.
uint16_t SumOfWords(ByteView bytes)
{
    uint16_t sum = 0;
    for (ByteReader reader(bytes); reader.Has(MetafileWord);)
        sum += reader.Read<uint16_t>();
    return sum;
}

// The height comes first, as in the other points of these records.
MetafilePoint BitmapExtent(const Bitmap& bitmap)
{
    const BitmapHeader header = bitmap.Header();
    return {static_cast<int16_t>(header.Rows()), static_cast<int16_t>(header.width)};
}

void AddBitmap(MetafileWriter& records, const Bitmap& bitmap)
{
    const MetafilePoint extent = BitmapExtent(bitmap);
    records.Add(MetafileFunction::StretchDib, StretchDibParameters{.sourceExtent = extent, .targetExtent = extent},
                bitmap.info, bitmap.pixels);
}

}  // namespace

bool IsMetafile(ByteView bytes)
{
    ByteReader reader(bytes);
    // A header alone is not enough: at least one record header must follow.
    if (!reader.Has(sizeof(MetafileHeader) + sizeof(MetafileRecordHeader)) ||
        !IsKnownHeader(reader.Read<MetafileHeader>()))
        return false;
    while (reader.Has(sizeof(MetafileRecordHeader))) {
        const auto record = reader.Peek<MetafileRecordHeader>();
        // Records count their size in words; 64 bits keep the product from overflowing.
        const uint64_t size = uint64_t{record.size} * MetafileWord;
        // The end record stops the walk before its own size is looked at.
        if (record.function == MetafileFunction::End)
            break;
        // A record smaller than its own header is refused, as one of size 0 would keep the loop in
        // the same place forever.
        if (size < sizeof record || !reader.Has(size))
            return false;
        reader.Skip(size);
    }
    return true;
}

// Nothing is translated: the enhanced metafile travels whole, in the comments from which readers recover it.
Bytes RenderEmfToMetafile(ByteView emf)
{
    const std::optional<EmfHeader> header = ReadEmfHeader(emf);
    if (!header)
        return {};
    // Both calls differ in nothing but the checksum, so the sum of the first holds for the second.
    const auto build = [&](uint16_t checksum) {
        return BuildMetafile([&](MetafileWriter& records) {
            AddEmfComments(records, emf.first(header->fileSize), checksum);
            // In this mode a reader may stretch the window to any size and proportions.
            records.Add(MetafileFunction::SetMapMode, AnisotropicMapMode);
            records.SetWindow(FrameExtent(header->frame));
        });
    };
    // The comments are trusted only when all words of the metafile add up to 0.
    const uint16_t sum = SumOfWords(build(0));
    // If the words add up to 0x1234, the checksum becomes 0xEDCC, and the two together give
    // 0x10000, which is 0 in 16 bits.
    return build(static_cast<uint16_t>(-sum));
}

Bytes RecordBitmap(const Bitmap& bitmap)
{
    return BuildMetafile([&](MetafileWriter& records) {
        records.SetWindow(BitmapExtent(bitmap));
        records.Add(MetafileFunction::SetStretchBltMode, ColourOnColourStretchMode);
        AddBitmap(records, bitmap);
    });
}

Bytes RecordBitmap(const Bitmap& bitmap, const Palette& palette)
{
    const Bytes entries = BuildBytes([&](ByteWriter& out) { out.WriteTable(palette); });
    return BuildMetafile([&](MetafileWriter& records) {
        records.Add(MetafileFunction::SetStretchBltMode, ColourOnColourStretchMode);
        // The palette must be created, selected and realized before the bitmap is drawn, and may
        // be deleted only afterwards.
        records.Add(MetafileFunction::CreatePalette, PaletteVersion, static_cast<uint16_t>(palette.size()),
                    ByteView(entries));
        // The palette is the one object that this metafile creates, so it takes the first index.
        records.Add(MetafileFunction::SelectPalette, FirstObject);
        records.Add(MetafileFunction::RealizePalette);
        records.SetWindow(BitmapExtent(bitmap));
        AddBitmap(records, bitmap);
        records.Add(MetafileFunction::DeleteObject, FirstObject);
    });
}

}  // namespace kvdocx::platform
