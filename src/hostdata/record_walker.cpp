#include "hostdata/record_walker.h"

#include "foundation/encodings.h"
#include "foundation/error.h"
#include "platform/code_page.h"

namespace kvdocx {

HostTextBlock HostRecordWalker::Parse(ByteReader& reader)
{
    const auto header = reader.Read<HostTextHeader>();
    const bool isUtf16 = header.characterSize == sizeof(char16_t);
    const size_t characterSize = isUtf16 ? sizeof(char16_t) : sizeof(char);
    const ByteView stored = reader.ReadBytes(header.length * characterSize);
    reader.Skip(characterSize);

    HostRecordWalker walker(reader.ReadBytes(reader.Read<uint32_t>()));
    walker.ReadTables();
    walker.ReadOptionalSections();
    if (isUtf16)
        walker.block_.text = ByteReader(stored).ReadText(header.length);
    else if (!stored.empty())
        walker.ConvertText(stored);
    walker.CheckReferences();
    return std::move(walker.block_);
}

HostRecordWalker::HostRecordWalker(ByteView tables) : reader_(tables), counts_(reader_.Read<HostTableCounts>())
{
    if (counts_.runs == 0 || counts_.fonts == 0 || counts_.paragraphs == 0 || counts_.paragraphFormats == 0)
        RaiseError(ResultCode::BadInput);
}

void HostRecordWalker::ReadTables()
{
    block_.runs = reader_.ReadTable<HostCharRun>(counts_.runs);
    fontEntries_ = reader_.ReadTable<HostFontEntry>(counts_.fonts);
    block_.paragraphs = reader_.ReadTable<HostParagraph>(counts_.paragraphs);
    block_.paragraphFormats = reader_.ReadTable<HostParagraphFormat>(counts_.paragraphFormats);
    block_.inlineObjects = ReadObjectRecords<InlineObjectHeader>(reader_, counts_.inlineObjects);
    block_.tables = ReadHostTables(counts_.tables);
    block_.cellFormats = reader_.ReadTable<HostCellFormat>(counts_.cellFormats);
    block_.markers = ReadObjectRecords<TaggedEntryHeader>(reader_, counts_.markers);
}

std::vector<HostTable> HostRecordWalker::ReadHostTables(uint16_t count)
{
    std::vector<HostTable> tables;
    while (tables.size() < count) {
        const auto header = reader_.Read<HostTableHeader>();
        tables.push_back({header, reader_.ReadTable<HostTableCell>(uint32_t{header.rows} * header.columns)});
    }
    return tables;
}

uint16_t HostRecordWalker::ReadSectionCount(uint16_t flag)
{
    return HasSection(flag) ? reader_.Read<uint16_t>() : 0;
}

void HostRecordWalker::ReadOptionalSections()
{
    using namespace HostTextFlags;
    block_.fonts.reserve(fontEntries_.size());
    for (const HostFontEntry& entry : fontEntries_)
        block_.fonts.emplace_back(entry,
                                  HasSection(FontFaces) ? reader_.Read<HostFontFaceEntry>() : HostFontFaceEntry());
    if (HasSection(CodePage))
        codePage_ = reader_.Read<HostCodePageSection>().codePage;
    if (HasSection(ListFormats))
        block_.listFormats = reader_.ReadTable<HostListFormat>(counts_.paragraphFormats);
    if (HasSection(RunStyles))
        block_.runStyles = reader_.ReadTable<HostStyleReference>(counts_.runs);
    if (HasSection(ParagraphStyles))
        block_.paragraphStyles = reader_.ReadTable<HostStyleReference>(counts_.paragraphs);
    block_.nestedTables = ReadHostTables(ReadSectionCount(NestedTables));
    block_.positionedObjects = ReadObjectRecords<PositionedObjectHeader>(reader_, ReadSectionCount(PositionedObjects));
    block_.sectionMarks = reader_.ReadTable<HostSectionMark>(ReadSectionCount(SectionMarks));
    for (const uint16_t count = ReadSectionCount(Strings); block_.strings.size() < count;)
        block_.strings.push_back(reader_.ReadString());
}

void HostRecordWalker::ConvertText(ByteView stored)
{
    const bool known = codePage_ != 0 && platform::IsCodePageInstalled(codePage_);
    const uint32_t codePage = known ? codePage_ : platform::AnsiCodePage();
    if (codePage == platform::WesternCodePage) {
        block_.text = ConvertCp1252ToUtf16(stored);
        return;
    }
    block_.text = platform::DecodeText(stored, codePage);
    if (block_.text.size() + 1 != block_.paragraphs.back().last)
        RaiseError(ResultCode::InternalFailure);
}

void HostRecordWalker::CheckReferences() const
{
    const size_t terminator = block_.text.size() + 1;
    for (const HostCharRun& run : block_.runs) {
        if (run.formatIndex == 0 || run.formatIndex > counts_.fonts || run.first == 0 ||
            size_t{run.first} + run.length > terminator + 1)
            RaiseError(ResultCode::InternalFailure);
    }
    size_t previousEnd = 0;
    for (const HostParagraph& paragraph : block_.paragraphs) {
        if (paragraph.formatIndex == 0 || paragraph.formatIndex > counts_.paragraphFormats ||
            paragraph.last <= previousEnd || paragraph.last > terminator)
            RaiseError(ResultCode::InternalFailure);
        previousEnd = paragraph.last;
    }
}

}  // namespace kvdocx
