/*
 * Reads a host document block in the order of its layout and fills the gaps in its settings. The
 * header is checked first, then the text blocks and page objects are parsed, and the bytes left
 * over go to the HostDocument constructor. There one reader takes the properties and then the
 * section formats, so these two steps cannot change places. The sections inherit the page that the
 * options and defaults have completed.
 */
#include "hostdata/host_document.h"

#include "foundation/error.h"
#include "foundation/narrow.h"
#include "hostdata/record_walker.h"

#include <numeric>

namespace kvdocx {
namespace {

constexpr PageSetup LetterPage{12240, 15840, 1800, 1440, 1800, 1440};
constexpr int16_t DistanceWithStory = 567;
constexpr int16_t DistanceWithoutStory = 720;

void ApplyOptions(DocumentPropertiesRecord& properties, const ExportOptions& options)
{
    // Each call fills only what is still unset, so the order of the sources is their order of
    // precedence.
    PageSetup page = options.page;
    page.FillUnsetFrom(properties.header.page);
    page.FillUnsetFrom(LetterPage);
    properties.header.page = page;

    if (options.pageColour != NoPageColour)
        properties.header.background = options.pageColour;
    // Checked after the option is applied, so a colour from either source that does not fit in 24
    // bits counts as none.
    if (!IsPlainColour(properties.header.background))
        properties.header.background = NoPageColour;
    if (!options.title.empty())
        properties.title = options.title;
}

// Without a story of its own, a kind takes the distance of its first-page counterpart. With
// neither the distance is 720, and a negative one counts as unset and gives 567.
void CompleteDistance(HostSectionFormat& format, HeaderFooterKind kind)
{
    const HeaderFooterKind source = format.stories[kind] ? kind : FirstPageKind(kind);
    const int16_t distance = format.stories[source] ? format.fixed.distances[source] : DistanceWithoutStory;
    format.fixed.distances[kind] = distance < 0 ? DistanceWithStory : distance;
}

// The last column that can be written takes the widths of all that follow.
void LimitColumns(HostSectionFormat& format)
{
    if (format.columns.count <= MaxColumns)
        return;
    format.columns.count = MaxColumns;
    if (std::vector<uint32_t>& widths = format.columnWidths; !widths.empty()) {
        // A list that is not empty must hold at least MaxColumns widths here. The sum is taken in
        // 64 bits and then limited to what a width can hold.
        const auto last = widths.begin() + (MaxColumns - 1);
        *last = Saturate<uint32_t>(std::accumulate(last, widths.end(), int64_t{0}));
        widths.resize(MaxColumns);
    }
}

std::vector<HostSectionFormat> LoadSectionFormats(ByteReader& reader, const PageSetup& documentPage)
{
    auto formats = ParseSectionFormats(reader, reader.Read<uint16_t>());
    if (formats.empty())
        RaiseError(ResultCode::InternalFailure);
    for (HostSectionFormat& format : formats) {
        format.fixed.page.FillUnsetFrom(documentPage);
        CompleteDistance(format, DefaultHeader);
        CompleteDistance(format, DefaultFooter);
        LimitColumns(format);
    }
    return formats;
}

}  // namespace

HostDocumentHeader ReadDocumentHeader(ByteView block)
{
    // A block of nothing but a header is refused too, as at least one text block must follow.
    if (block.size() <= sizeof(HostDocumentHeader))
        RaiseError(ResultCode::BadInput);
    const auto header = ByteReader(block).Read<HostDocumentHeader>();
    // Only a version that is too new is reported as unsupported; one that is too old counts as bad
    // input.
    if (header.version > KV_HIGHEST_HOST_VERSION)
        RaiseError(ResultCode::UnsupportedVersion);
    if (header.version < KV_LOWEST_HOST_VERSION || header.blockCount == 0 || header.firstBlockOffset < sizeof header)
        RaiseError(ResultCode::BadInput);
    return header;
}

HostContent ReadHostContent(ByteView block)
{
    const HostDocumentHeader header = ReadDocumentHeader(block);
    ByteReader reader(block, header.firstBlockOffset);
    HostContent content;
    while (content.blocks.size() < header.blockCount)
        content.blocks.push_back(HostRecordWalker::Parse(reader));
    // The offset is used only when there are page objects. Without them, the rest starts right
    // behind the last text block.
    if (header.pageObjectCount != 0) {
        reader.Seek(header.pageObjectOffset);
        content.pageObjects = ReadObjectRecords<PageObjectHeader>(reader, header.pageObjectCount);
    }
    content.rest = reader.Rest();
    return content;
}

HostDocument::HostDocument(ByteView block, const ExportOptions& options)
    : version(ReadDocumentHeader(block).version), content(ReadHostContent(block))
{
    ByteReader reader(content.rest);
    properties = ReadDocumentProperties(ReadPropertiesBytes(reader), version);
    ApplyOptions(properties, options);
    sectionFormats = LoadSectionFormats(reader, properties.header.page);
}

}  // namespace kvdocx
