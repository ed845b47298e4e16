/*
 * Turns a PNG file into a metafile that holds one bitmap. RenderPngToMetafile drives a PngDecoder:
 * ReadHeader has to succeed first, since the header, the colours and the pixels all depend on the
 * state it leaves in libpng. The size is checked before the pixel buffer is allocated. An error
 * inside libpng jumps back to Attempt and ends as an empty result.
 */
#include "import/ole/png_metafile.h"

#include "foundation/narrow.h"
#include "platform/byte_writer.h"
#include "platform/metafile.h"
#include "platform/module.h"

#include <png.h>

#include <algorithm>

namespace kvdocx {
namespace {

using platform::BitmapColour;
using platform::BitmapHeader;
using platform::Palette;

constexpr int64_t MostPixelBytes = 256 << 20;
// Deflate shrinks data at most 1032 times, and a pixel takes at most four times its stored room.
constexpr int64_t MostPixelBytesPerFileByte = 1032 * 4;
constexpr int32_t DefaultPixelsPerMetre = 3780;  // 96 dots per inch
constexpr size_t FullPaletteSize = 256;

// Evenly spaced from black to white.
Palette GreyPalette(size_t count)
{
    Palette palette;
    for (size_t index = 0; index < count; ++index) {
        // The count must be at least 2, or this divides by zero. Four greys come out as 0, 85, 170
        // and 255.
        const auto level = static_cast<uint8_t>(UINT8_MAX * index / (count - 1));
        palette.push_back({level, level, level});
    }
    return palette;
}

// Serves bitmaps without a usable palette of their own. The 20 greys and 6 * 6 * 6 = 216 cube
// colours make 236 entries, and the resize adds the other 20.
Palette HalftonePalette()
{
    constexpr size_t GreyCount = 20;
    constexpr uint8_t CubeLevels[] = {0, 51, 102, 153, 204, 255};
    Palette palette = GreyPalette(GreyCount);
    for (const uint8_t red : CubeLevels) {
        for (const uint8_t green : CubeLevels) {
            for (const uint8_t blue : CubeLevels)
                palette.push_back({red, green, blue});
        }
    }
    palette.resize(FullPaletteSize);
    return palette;
}

Bytes BuildBitmapInfo(const BitmapHeader& header, Palette colours)
{
    // A PNG palette may be shorter than its bit depth allows, but the table must have the length
    // that follows from the header.
    colours.resize(header.ColourCount());
    return BuildBytes([&](ByteWriter& out) {
        out.Write(header);
        for (const platform::PaletteEntry colour : colours)
            out.Write(BitmapColour{colour.blue, colour.green, colour.red});
    });
}

// Decodes a PNG file into the rows of a bitmap.
class PngDecoder {
public:
    explicit PngDecoder(ByteView file) : input_(file)
    {
        png_ = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning, nullptr, Allocate, Free);
        // Given a null png_, libpng returns null here too, so ReadHeader need only test info_.
        info_ = png_create_info_struct(png_);
    }
    // A copy would free the libpng structures twice, and libpng holds the address of input_.
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool ReadHeader()
    {
        return info_ && Attempt([&] {
                   png_set_read_fn(png_, &input_, ReadInput);
                   // Has to precede png_read_info, which already reads the chunks before the
                   // pixels.
                   SkipUnusedChunks();
                   png_read_info(png_, info_);
                   // Taken before the update below, after which libpng reports the converted
                   // depth: 8 for a stored 2 or 16.
                   storedDepth_ = png_get_bit_depth(png_, info_);
                   ChooseTransformations();
                   png_read_update_info(png_, info_);
               });
    }

    BitmapHeader Header() const
    {
        BitmapHeader header;
        header.width = Saturate<int32_t>(png_get_image_width(png_, info_));
        // A negative height marks rows that run from top to bottom, the order in which PNG
        // delivers them. Saturating first keeps the negation from overflowing.
        header.height = -Saturate<int32_t>(png_get_image_height(png_, info_));
        // Both values are those after conversion: colour with alpha has 3 channels of 8 bits left,
        // which makes 24.
        header.bitsPerPixel = static_cast<uint16_t>(png_get_bit_depth(png_, info_) * png_get_channels(png_, info_));
        // Saturated rather than cut off, so that a huge image fails the size limit instead of
        // passing as a small one.
        header.imageSize = Saturate<uint32_t>(header.RowSize() * header.Rows());
        ReadResolution(header);
        return header;
    }

    // Empty when the pixels are colours themselves.
    Palette Colours() const
    {
        const int type = png_get_color_type(png_, info_);
        // Grey with alpha counts here as well, its alpha being stripped. The stored depth gives
        // the number of greys: 4 for 2 bits, though each pixel now fills a byte, and 256 at most
        // for 16 bits.
        if (type == PNG_COLOR_TYPE_GRAY)
            return GreyPalette(std::min(size_t{1} << storedDepth_, FullPaletteSize));
        png_colorp entries = nullptr;
        int count = 0;
        if (type == PNG_COLOR_TYPE_PALETTE)
            png_get_PLTE(png_, info_, &entries, &count);
        Palette palette;
        for (const png_color& entry : std::span(entries, count))
            palette.push_back({entry.red, entry.green, entry.blue});
        return palette;
    }

    bool ReadPixels(Bytes& pixels, size_t rowSize)
    {
        return Attempt([&] {
            // An interlaced image needs several passes over the same rows. Each adds its own
            // pixels, so the buffer must be kept between them.
            for (int pass = 0; pass < passCount_; ++pass) {
                for (size_t start = 0; start < pixels.size(); start += rowSize)
                    png_read_row(png_, &pixels[start], nullptr);
            }
            // Reads on to the end of the file, so damage after the pixels also makes the step
            // fail.
            png_read_end(png_, nullptr);
        });
    }

private:
    // An error leaves the step by longjmp, so neither a step nor a callback may own anything with a destructor.
    bool Attempt(const auto& step)
    {
        // The jump is valid only while this function is active, which is why the libpng calls run
        // as a step inside it.
        if (setjmp(png_jmpbuf(png_)) != 0)
            return false;
        step();
        return true;
    }

    [[noreturn]] static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    // libpng would print its warnings on the host's console.
    static void OnWarning(png_structp, png_const_charp) {}
    static png_voidp Allocate(png_structp, png_alloc_size_t size) { return platform::ModuleNew(size); }
    static void Free(png_structp, png_voidp memory) { platform::ModuleDelete(memory); }

    static void ReadInput(png_structp png, png_bytep target, size_t size)
    {
        auto& input = *static_cast<ByteReader*>(png_get_io_ptr(png));
        // png_error does not return, so the copy below runs only when enough bytes are left.
        if (!input.Has(size))
            png_error(png, "truncated");
        std::ranges::copy(input.ReadBytes(size), target);
    }

    // Texts and colour profiles would be inflated for nothing.
    void SkipUnusedChunks()
    {
        constexpr int AllAncillaryChunks = -1;
        constexpr png_byte ResolutionChunk[] = "pHYs";
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, AllAncillaryChunks);
        // Must follow the call above, as it makes an exception to it for the resolution.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_AS_DEFAULT, ResolutionChunk, 1);
    }

    // A bitmap has 1, 4 or 8 bits of index for a pixel, or 24 bits of blue, green and red.
    void ChooseTransformations()
    {
        const int type = png_get_color_type(png_, info_);
        if ((type & PNG_COLOR_MASK_ALPHA) != 0)
            png_set_strip_alpha(png_);
        if (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGB_ALPHA)
            png_set_bgr(png_);
        // Keeps the high byte of each sample.
        if (storedDepth_ == 16)
            png_set_strip_16(png_);
        // Spreads 2-bit pixels to a byte each without scaling, so they stay indexes from 0 to 3.
        // This is the fourfold growth that the size limit allows for.
        if (storedDepth_ == 2)
            png_set_packing(png_);
        // Has to be called before png_read_update_info. It gives 1 for an image that is not
        // interlaced.
        passCount_ = png_set_interlace_handling(png_);
    }

    void ReadResolution(BitmapHeader& header) const
    {
        png_uint_32 x = 0;
        png_uint_32 y = 0;
        int unit = PNG_RESOLUTION_UNKNOWN;
        // Without a resolution chunk the variables stay as they are, and the unknown unit leads to
        // the default.
        png_get_pHYs(png_, info_, &x, &y, &unit);
        if (unit != PNG_RESOLUTION_METER || y == 0)
            x = y = DefaultPixelsPerMetre;
        // A missing x takes the value of y, so neither is written as 0.
        header.xPixelsPerMetre = Saturate<int32_t>(x != 0 ? x : y);
        header.yPixelsPerMetre = Saturate<int32_t>(y);
    }

    ByteReader input_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int storedDepth_ = 0;
    int passCount_ = 1;
};

}  // namespace

Bytes RenderPngToMetafile(ByteView png)
{
    PngDecoder decoder(png);
    if (!decoder.ReadHeader())
        return {};
    const BitmapHeader header = decoder.Header();
    // The dimensions are only what the file claims, so its own length limits them too: 100 bytes
    // can account for at most 100 * 4128 = 412800 bytes of pixels.
    const int64_t mostBytes = std::min(MostPixelBytes, static_cast<int64_t>(png.size()) * MostPixelBytesPerFileByte);
    if (!header.FitsMetafile() || header.imageSize > mostBytes)
        return {};
    Bytes pixels(size_t{header.imageSize});
    if (!decoder.ReadPixels(pixels, static_cast<size_t>(header.RowSize())))
        return {};
    const Palette colours = decoder.Colours();
    // True colour has no palette, and one of a single entry is not used either; both get the
    // halftone palette.
    return platform::RecordBitmap({BuildBitmapInfo(header, colours), pixels},
                                  colours.size() > 1 ? colours : HalftonePalette());
}

}  // namespace kvdocx
