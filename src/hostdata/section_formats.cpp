#include "hostdata/section_formats.h"

#include "foundation/narrow.h"
#include "hostdata/document_records.h"
#include "hostdata/record_walker.h"

#include <algorithm>

namespace kvdocx {
namespace {

// The stored part may be shorter or longer than the one that this version knows.
HostSectionFixedPart ReadFixedPart(ByteReader& record)
{
    const auto length = ByteReader(record.Rest(), offsetof(HostSectionFixedPart, fixedLength)).Read<uint32_t>();
    const ByteView stored = record.ReadBytes(length);
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(HostSectionFixedPart)>>(HostSectionFixedPart());
    std::copy_n(stored.begin(), std::min(stored.size(), bytes.size()), bytes.begin());
    return std::bit_cast<HostSectionFixedPart>(bytes);
}

void ReadColumns(ByteReader& record, HostSectionFormat& format)
{
    if (!record.Has(sizeof(HostColumnTrailer)))
        return;
    format.columns = record.Read<HostColumnTrailer>();
    if (format.fixed.options & HostSectionFixedPart::EqualColumns || format.columns.count == 0)
        return;
    if (format.fixed.contents & HostSectionFixedPart::HasColumnWidths)
        format.columnWidths = record.ReadTable<uint32_t>(format.columns.count);
    if (format.fixed.contents & HostSectionFixedPart::HasColumnSpacings)
        format.columnSpacings = record.ReadTable<uint32_t>(format.columns.count - 1);
}

HostSectionFormat ParseSectionFormat(ByteReader record)
{
    HostSectionFormat format{ReadFixedPart(record)};
    for (const HeaderFooterKind kind : HeaderFooterKinds) {
        if (format.fixed.contents & HostSectionFixedPart::HasStory << kind)
            format.stories[kind] = std::make_unique<HostTextBlock>(HostRecordWalker::Parse(record));
    }
    for (const HeaderFooterKind kind : HeaderFooterKinds) {
        if (format.fixed.contents & HostSectionFixedPart::HasPageObjects << kind)
            ReadObjectRecords<PageObjectHeader>(record, record.Read<uint16_t>());
    }
    ReadColumns(record, format);
    return format;
}

// The stored contents, with what this format holds.
uint16_t ContentsOf(const HostSectionFormat& format, bool hasColumns)
{
    uint16_t contents = format.fixed.contents;
    for (const HeaderFooterKind kind : HeaderFooterKinds) {
        if (format.stories[kind])
            contents |= static_cast<uint16_t>(HostSectionFixedPart::HasStory << kind);
    }
    if (hasColumns && !format.columnWidths.empty())
        contents |= HostSectionFixedPart::HasColumnWidths | HostSectionFixedPart::HasColumnSpacings;
    return contents;
}

}  // namespace

void HostSectionFormat::Write(ByteWriter& out, uint16_t hostVersion) const
{
    const bool hasColumns = hostVersion >= HostVersion1500;
    const auto writeRest = [&](ByteWriter& rest) {
        for (const auto& story : stories) {
            if (story)
                story->Write(rest);
        }
        if (hasColumns) {
            rest.Write(columns);
            rest.WriteTable(columnWidths);
            rest.WriteTable(columnSpacings);
        }
    };

    HostSectionFixedPart header = fixed;
    header.recordLength = CheckedSize(sizeof header + MeasureBytes(writeRest));
    header.contents = ContentsOf(*this, hasColumns);
    out.Write(header);
    writeRest(out);
}

std::vector<HostSectionFormat> ParseSectionFormats(ByteReader& reader, uint16_t count)
{
    std::vector<HostSectionFormat> formats;
    while (formats.size() < count)
        formats.push_back(ParseSectionFormat(ByteReader(reader.ReadBytes(reader.Peek<uint32_t>()))));
    return formats;
}

}  // namespace kvdocx
