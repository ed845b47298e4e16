/*
 * Turns a document's title, link base, styles and strings into one size-prefixed record and back.
 * On writing, WriteRecord derives the sizes and counts from the contents and then emits header,
 * title, base location, styles and strings in that order. The readers depend on that order,
 * because a part is found only by stepping over those before it. ReadPropertiesHeader checks the
 * declared sizes before ReadDocumentProperties relies on them, and FindFrameProperties builds on
 * the same check for a text frame.
 */
#include "hostdata/document_properties_record.h"

#include "foundation/narrow.h"
#include "foundation/text.h"
#include "hostdata/string_pool.h"

#include <algorithm>

namespace kvdocx {
namespace {

// In bytes and with the terminating NUL: three characters take 8.
uint16_t StoredSize(std::u16string_view text)
{
    return CheckedCount<uint16_t>((text.size() + 1) * sizeof(char16_t));
}

void WriteStyle(ByteWriter& out, const HostStyleEntry& style)
{
    HostStyleRecord record = style.record;
    record.nameSize = StoredSize(style.name);
    // The size counts the record itself as well, because ReadStyleRecords takes that many bytes
    // from the record's start. A name of 6 characters gives 274 + 14 = 288.
    record.size = sizeof record + record.nameSize;
    out.Write(record);
    out.WriteString(style.name);
}

// Works on a copy of the header, so the caller's keeps the sizes it had.
HostDocumentProperties WithSizes(HostDocumentProperties header, const DocumentPropertiesRecord& record,
                                 std::u16string_view title, std::u16string_view baseLocation)
{
    // An empty text has size 0, not the 2 of a lone NUL, because WriteRecord writes nothing at all
    // for it.
    header.titleSize = title.empty() ? 0 : StoredSize(title);
    header.baseLocationSize = baseLocation.empty() ? 0 : StoredSize(baseLocation);
    header.styleCount = CheckedCount<int16_t>(record.styles.size());
    header.stringCount = CheckedCount<int16_t>(record.strings.size());
    header.stringTableSize =
        CheckedSize(MeasureBytes([&](ByteWriter& table) { WriteStringList(table, record.strings); }));
    return header;
}

void WriteRecord(ByteWriter& out, const DocumentPropertiesRecord& record, const HostDocumentProperties& header,
                 std::u16string_view title, std::u16string_view baseLocation)
{
    // Runs twice, first to be measured and then to write, so it must give the same bytes both
    // times. The header with its sizes is computed once, when the lambda is created.
    const auto writeContent = [&, sized = WithSizes(header, record, title, baseLocation)](ByteWriter& content) {
        content.Write(sized);
        for (const std::u16string_view text : {title, baseLocation}) {
            if (!text.empty())
                content.WriteString(text);
        }
        for (const HostStyleEntry& style : record.styles)
            WriteStyle(content, style);
        WriteStringList(content, record.strings);
    };
    out.Write(HostPropertiesPrefix{.size = CheckedSize(MeasureBytes(writeContent))});
    writeContent(out);
}

std::vector<HostStyleEntry> ReadStyleRecords(ByteReader& reader, uint16_t count)
{
    std::vector<HostStyleEntry> styles;
    while (styles.size() < count) {
        // Peek leaves the size in place, since it is part of the record. The inner reader confines
        // the name to its own record, and the outer one moves on by the declared size even if the
        // record holds more than is read here.
        ByteReader style(reader.ReadBytes(reader.Peek<uint32_t>()));
        const auto record = style.Read<HostStyleRecord>();
        styles.push_back({record, style.ReadStringField(record.nameSize)});
    }
    return styles;
}

// A title or base location ends at its NUL, which its size need not cover, and at the latest where the record ends.
// Its size still says where what follows it starts.
std::u16string ReadStoredString(ByteReader& reader, uint16_t size)
{
    // A size of up to 2 bytes has room for no more than the NUL, so the text is empty. The text is
    // read through a second reader, so that only the Skip below moves the caller's.
    std::u16string text = size > sizeof(char16_t) ? ByteReader(reader.Rest()).ReadStringField(reader.Remaining()) : u"";
    reader.Skip(size);
    return text;
}

// The strings need not fill the size that the header declares, but each ends within it and within the record.
std::vector<std::u16string> ReadStringTable(ByteReader& reader, const HostDocumentProperties& header)
{
    ByteReader table(reader.Rest().first(std::min<size_t>(header.stringTableSize, reader.Remaining())));
    std::vector<std::u16string> strings;
    // The signed comparison matters: a negative count ends the loop at once, where an unsigned one
    // would turn it into a huge number.
    while (std::ssize(strings) < header.stringCount)
        strings.push_back(table.ReadString());
    return strings;
}

}  // namespace

HostCharacterFormat HostStyleEntry::CharacterFormat() const
{
    return {FontRecord(record.font, record.face), record.baselineOffset, record.colour, record.background};
}

std::u16string_view CutToSizeField(std::u16string_view text)
{
    // 65535 / 2 - 1 = 32766 characters, which StoredSize turns into 65534 bytes. One more would
    // need 65536 and no longer fit.
    constexpr size_t MaxLength = UINT16_MAX / sizeof(char16_t) - 1;
    return CutText(text, MaxLength);
}

void DocumentPropertiesRecord::Serialize(ByteWriter& out) const
{
    WriteRecord(out, *this, header, title, baseLocation);
}

void DocumentPropertiesRecord::SerializeForFrame(ByteWriter& out, const HostDocumentProperties& frame) const
{
    // The empty views make both sizes 0 and leave the texts out, while styles and strings are
    // still this record's own.
    WriteRecord(out, *this, frame, {}, {});
}

ByteView ReadPropertiesBytes(ByteReader& reader)
{
    return reader.ReadBytes(reader.Read<HostPropertiesPrefix>().size);
}

std::optional<HostDocumentProperties> FindFrameProperties(ByteView rest)
{
    ByteReader reader(rest);
    // The prefix must be there before it can be peeked at. The sum is made in 64 bits, as a size
    // close to the 32-bit limit would wrap and seem to fit.
    if (!reader.Has(sizeof(HostPropertiesPrefix)) ||
        !reader.Has(sizeof(HostPropertiesPrefix) + uint64_t{reader.Peek<HostPropertiesPrefix>().size}))
        return std::nullopt;
    const ByteView bytes = ReadPropertiesBytes(reader);
    const auto header = ReadPropertiesHeader(bytes);
    // A frame has no title or base location, but the sizes of both count, and so does the string table's.
    if (!header ||
        uint64_t{header->headerLength} + header->titleSize + header->baseLocationSize + header->stringTableSize >
            bytes.size())
        return std::nullopt;
    return header;
}

std::optional<HostDocumentProperties> ReadPropertiesHeader(ByteView bytes)
{
    if (bytes.size() < sizeof(HostDocumentProperties))
        return std::nullopt;
    const auto header = ByteReader(bytes).Read<HostDocumentProperties>();
    // A header longer than 48 bytes is accepted; what it has beyond the known fields is stepped
    // over later. With a length of 48, a title of 8 bytes and no base location, at least 56 bytes
    // are needed.
    if (header.headerLength < sizeof header ||
        size_t{header.headerLength} + header.titleSize + header.baseLocationSize > bytes.size())
        return std::nullopt;
    return header;
}

DocumentPropertiesRecord ReadDocumentProperties(ByteView bytes, uint16_t hostVersion)
{
    const auto header = ReadPropertiesHeader(bytes);
    // Without a usable header the result is an empty record with default values, not an error.
    if (!header)
        return {};
    // Starts at the declared header length and not at the size of the struct, so that a longer
    // header does not shift the title.
    ByteReader reader(bytes, header->headerLength);
    DocumentPropertiesRecord record{*header};
    record.title = ReadStoredString(reader, header->titleSize);
    record.baseLocation = ReadStoredString(reader, header->baseLocationSize);
    record.styles = ReadStyleRecords(reader, header->styleCount);
    // For an older version the strings stay empty, whatever count the header has.
    if (hostVersion >= HostVersion1500)
        record.strings = ReadStringTable(reader, *header);
    return record;
}

}  // namespace kvdocx
