#include "hostdata/object_payloads.h"

#include "foundation/encodings.h"
#include "foundation/narrow.h"
#include "foundation/text.h"
#include "hostdata/object_records.h"
#include "platform/byte_writer.h"
#include "platform/code_page.h"

namespace kvdocx {
namespace {

#pragma pack(push, 1)

struct ObjectDataHeader {
    uint16_t reserved1 = 0;
    uint16_t version = 220;
    uint32_t payloadLength = 0;
    uint16_t scale = FullScale;
    std::array<uint8_t, 6> reserved2{};
    int16_t linkNameLength = 0;
    int16_t extraLength = 0;
    std::array<char, 3> extension{};
    uint8_t reserved3 = 0;
};
static_assert(sizeof(ObjectDataHeader) == 24);

// Follows a link's ANSI name, and is followed by its UTF-16 name.
struct UnicodeNameHeader {
    static constexpr size_t TrailerSize = 12;

    uint16_t reserved1 = 0;
    uint32_t version = 1;
    uint32_t nameSize = 0;
    uint32_t reserved2 = 0;
};
static_assert(sizeof(UnicodeNameHeader) == 14);

struct PlaceableHeader {
    static constexpr uint32_t Key = 0x9AC6CDD7;

    uint32_t key = Key;
    uint16_t handle = 0;
    HostSides<int16_t> bounds{0, 0, 192, 192};  // two inches square
    uint16_t unitsPerInch = 96;
    uint32_t reserved = 0;
    uint16_t checksum = 0;
};
static_assert(sizeof(PlaceableHeader) == 22);

#pragma pack(pop)

constexpr size_t PictureGap = 2;

struct PictureFormat {
    ContentType type;
    std::string_view extension;
};

constexpr PictureFormat PictureFormats[] = {
    {ContentType::Gif, "gif"}, {ContentType::Jpeg, "jpg"},  {ContentType::Pict, "pct"},
    {ContentType::Png, "png"}, {ContentType::Tiff, "tif"},  {ContentType::Bmp, "bmp"},
    {ContentType::Emf, "emf"}, {ContentType::MsBmp, "bmp"}, {ContentType::Wmf, "wmf"},
};

PlaceableHeader DefaultPlaceableHeader()
{
    PlaceableHeader header;
    for (const uint16_t word : std::bit_cast<std::array<uint16_t, sizeof header / 2>>(header))
        header.checksum ^= word;
    return header;
}

Bytes BuildPayload(ObjectDataHeader header, const auto& writeRest)
{
    header.payloadLength = CheckedSize(sizeof header + MeasureBytes(writeRest));
    return BuildBytes([&](ByteWriter& out) {
        out.Write(header);
        writeRest(out);
    });
}

bool IsWellFormed(std::u16string_view text)
{
    while (!text.empty()) {
        const char16_t first = text.front();
        if (TakeCodePoint(text) == ReplacementCharacter && first != ReplacementCharacter)
            return false;
    }
    return true;
}

std::u16string ReadUnicodeName(ByteReader& reader)
{
    if (!reader.Has(sizeof(UnicodeNameHeader)))
        return {};
    const auto header = reader.Read<UnicodeNameHeader>();
    if (header.version != UnicodeNameHeader().version || !reader.Has(header.nameSize))
        return {};
    std::u16string name = reader.ReadStringField(header.nameSize);
    return (name.size() + 1) * sizeof(char16_t) == header.nameSize && IsWellFormed(name) ? name : std::u16string();
}

std::optional<PicturePayload> ReadLink(ByteReader& reader, size_t ansiLength)
{
    if (!reader.Has(ansiLength))
        return std::nullopt;
    const ByteView ansi = reader.ReadBytes(ansiLength);
    std::u16string name = ReadUnicodeName(reader);
    if (name.empty())
        name = platform::DecodeText({ansi.begin(), std::ranges::find(ansi, 0)}, platform::AnsiCodePage());
    return name.empty() ? std::nullopt : std::optional(PicturePayload{name});
}

}  // namespace

ByteView WithoutPlaceableHeader(ByteView metafile)
{
    const bool placeable =
        metafile.size() > sizeof(PlaceableHeader) && ByteReader(metafile).Read<uint32_t>() == PlaceableHeader::Key;
    return metafile.subspan(placeable ? sizeof(PlaceableHeader) : 0);
}

Bytes BuildPicturePayload(ContentType format, ByteView file)
{
    ObjectDataHeader header;
    std::ranges::copy(std::ranges::find(PictureFormats, format, &PictureFormat::type)->extension,
                      header.extension.begin());
    return BuildPayload(header, [&](ByteWriter& out) {
        out.WriteZeros(PictureGap);
        if (format == ContentType::Wmf && WithoutPlaceableHeader(file).size() == file.size())
            out.Write(DefaultPlaceableHeader());
        out.WriteTable(file);
    });
}

Bytes BuildLinkPayload(std::u16string_view name)
{
    const std::string ansi = platform::EncodeAnsiText(name);
    if (!std::in_range<int16_t>(ansi.size()))
        return BuildLinkPayload(UnknownFormatName);
    return BuildPayload({.linkNameLength = static_cast<int16_t>(ansi.size())}, [&](ByteWriter& out) {
        out.WriteTable(ansi);
        out.Write(UnicodeNameHeader{.nameSize = CheckedSize((name.size() + 1) * sizeof(char16_t))});
        out.WriteString(name);
        out.WriteZeros(UnicodeNameHeader::TrailerSize);
    });
}

std::optional<PicturePayload> ReadPicturePayload(ByteView payload)
{
    ByteReader reader(payload);
    if (!reader.Has(sizeof(ObjectDataHeader)))
        return std::nullopt;
    const auto header = reader.Read<ObjectDataHeader>();
    if (header.linkNameLength > 0)
        return ReadLink(reader, header.linkNameLength);

    const std::u16string extension = ToLowerAscii(Widen({header.extension.data(), header.extension.size()}));
    const auto* format = std::ranges::find_if(PictureFormats, [&](const PictureFormat& known) {
        return known.type != ContentType::Pict && std::ranges::equal(known.extension, extension);
    });
    if (format == std::end(PictureFormats) || header.extraLength < 0)
        return std::nullopt;
    const size_t start =
        PictureGap + header.extraLength + (format->type == ContentType::Wmf ? sizeof(PlaceableHeader) : 0);
    if (reader.Remaining() <= start)
        return std::nullopt;
    return PicturePayload{{}, format->type, format->extension, reader.Rest().subspan(start)};
}

}  // namespace kvdocx
