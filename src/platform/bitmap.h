// Device-independent bitmaps, as Windows stores them.
#pragma once

#include "platform/byte_reader.h"

namespace kvdocx::platform {

enum class BitmapCompression : uint32_t { None = 0, BitFields = 3 };

#pragma pack(push, 1)

struct BitmapHeader {
    uint32_t size = sizeof(BitmapHeader);
    int32_t width = 0;
    int32_t height = 0;  // negative when the top row comes first
    uint16_t planes = 1;
    // RowSize multiplies this by the width: 5 pixels of 24 bits make 120 bits, rounded up to 128,
    // so 16 bytes.
    uint16_t bitsPerPixel = 0;
    BitmapCompression compression = BitmapCompression::None;
    uint32_t imageSize = 0;
    int32_t xPixelsPerMetre = 0;
    int32_t yPixelsPerMetre = 0;
    uint32_t coloursUsed = 0;
    uint32_t coloursImportant = 0;

    // Widened before negating, as -INT32_MIN does not fit in 32 bits.
    int64_t Rows() const { return height < 0 ? -int64_t{height} : height; }
    // Rows are padded to 32 bits.
    int64_t RowSize() const { return (int64_t{width} * bitsPerPixel + 31) / 32 * 4; }
    // A metafile's coordinates have 16 bits.
    bool FitsMetafile() const { return width > 0 && width <= INT16_MAX && Rows() > 0 && Rows() <= INT16_MAX; }

    // Zero in coloursUsed means a full table at up to 8 bits per pixel, so 4 bits give 16 colours
    // and 8 give 256; at 24 bits it means no table. Any other value is returned as it stands.
    uint32_t ColourCount() const
    {
        constexpr uint16_t MostIndexBits = 8;
        const bool indexed = bitsPerPixel > 0 && bitsPerPixel <= MostIndexBits;
        return coloursUsed == 0 && indexed ? 1u << bitsPerPixel : coloursUsed;
    }
};
static_assert(sizeof(BitmapHeader) == 40);

struct BitmapColour {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;
};
static_assert(sizeof(BitmapColour) == 4);

// Red and blue are swapped compared with BitmapColour, so a colour table must be converted entry
// by entry, not copied as bytes.
struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
};
static_assert(sizeof(PaletteEntry) == 4);

#pragma pack(pop)

using Palette = std::vector<PaletteEntry>;
constexpr uint16_t PaletteVersion = 0x300;

// Both views borrow their bytes, so the block behind them must outlive the bitmap.
struct Bitmap {
    ByteView info;  // the header, the bit-field masks and the colour table
    ByteView pixels;

    // Copies the header on each call, and throws when info has fewer than 40 bytes.
    BitmapHeader Header() const { return ByteReader(info).Read<BitmapHeader>(); }
};

}  // namespace kvdocx::platform
