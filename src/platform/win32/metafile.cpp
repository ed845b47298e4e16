#include "platform/metafile.h"

#include "platform/byte_writer.h"
#include "platform/metafile_records.h"
#include "platform/win32/copy_out.h"
#include "platform/win32/metafile_handle.h"
#include "platform/win32/screen_context.h"

namespace kvdocx::platform {
namespace {

struct EmfDeleter {
    void operator()(HENHMETAFILE emf) const { DeleteEnhMetaFile(emf); }
};

// What draw(HDC), which must not throw, records.
Bytes Record(const auto& draw)
{
    const HDC recorder = CreateMetaFileA(nullptr);
    if (!recorder)
        return {};
    draw(recorder);
    const MetafileHandle metafile(CloseMetaFile(recorder));
    return MetafileBytes(metafile.get());
}

void SetWindow(HDC recorder, const BitmapHeader& header)
{
    SetWindowOrgEx(recorder, 0, 0, nullptr);
    SetWindowExtEx(recorder, header.width, static_cast<int>(header.Rows()), nullptr);
}

// A header may leave the sizes of its colour table and its pixels implied, but Wine records only what is stated.
Bytes InfoWithStatedSizes(const Bitmap& bitmap)
{
    BitmapHeader header = bitmap.Header();
    header.coloursUsed = header.ColourCount();
    header.imageSize = bitmap.pixels.size();
    Bytes info(bitmap.info.begin(), bitmap.info.end());
    ByteWriter(info).Write(header);
    return info;
}

void DrawBitmap(HDC recorder, const Bitmap& bitmap, const BitmapHeader& header)
{
    const auto rows = static_cast<int>(header.Rows());
    StretchDIBits(recorder, 0, 0, header.width, rows, 0, 0, header.width, rows, bitmap.pixels.data(),
                  reinterpret_cast<const BITMAPINFO*>(bitmap.info.data()), DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

MetafileHandle OpenMetafile(ByteView bytes)
{
    if (bytes.size() < sizeof(MetafileHeader))
        return nullptr;
    return MetafileHandle(SetMetaFileBitsEx(bytes.size(), bytes.data()));
}

Bytes MetafileBytes(HMETAFILE metafile)
{
    return CopyOut<Bytes>([&](uint8_t* bytes, size_t room) { return GetMetaFileBitsEx(metafile, room, bytes); });
}

bool IsMetafile(ByteView bytes)
{
    return OpenMetafile(bytes) != nullptr;
}

Bytes RenderEmfToMetafile(ByteView emf)
{
    if (emf.size() < offsetof(ENHMETAHEADER, cbPixelFormat))
        return {};
    const std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, EmfDeleter> source(
        SetEnhMetaFileBits(emf.size(), emf.data()));
    if (!source)
        return {};
    const ScreenContext screen;
    Bytes metafile = CopyOut<Bytes>([&](uint8_t* bytes, size_t room) {
        return GetWinMetaFileBits(source.get(), room, bytes, MM_ANISOTROPIC, screen.Handle());
    });
    return IsMetafile(metafile) ? metafile : Bytes();
}

Bytes RecordBitmap(const Bitmap& bitmap)
{
    const BitmapHeader header = bitmap.Header();
    const Bytes info = InfoWithStatedSizes(bitmap);
    return Record([&](HDC recorder) {
        SetWindow(recorder, header);
        SetStretchBltMode(recorder, COLORONCOLOR);
        DrawBitmap(recorder, {info, bitmap.pixels}, header);
    });
}

Bytes RecordBitmap(const Bitmap& bitmap, const Palette& palette)
{
    const BitmapHeader header = bitmap.Header();
    const Bytes info = InfoWithStatedSizes(bitmap);
    const Bytes logicalPalette = BuildBytes([&](ByteWriter& out) {
        out.Write(PaletteVersion);
        out.Write(static_cast<uint16_t>(palette.size()));
        out.WriteTable(palette);
    });
    return Record([&](HDC recorder) {
        SetStretchBltMode(recorder, COLORONCOLOR);
        const HPALETTE colours = CreatePalette(reinterpret_cast<const LOGPALETTE*>(logicalPalette.data()));
        SelectPalette(recorder, colours, TRUE);
        RealizePalette(recorder);
        SetWindow(recorder, header);
        DrawBitmap(recorder, {info, bitmap.pixels}, header);
        SelectPalette(recorder, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
        DeleteObject(colours);
    });
}

}  // namespace kvdocx::platform
