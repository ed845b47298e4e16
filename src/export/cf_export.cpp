#include "export/cf_export.h"

#include "export/content/numbering_writer.h"
#include "export/content/run_properties.h"
#include "platform/file.h"
#include "platform/memory_access.h"

namespace kvdocx {

CFExport::CFExport(KvGlobal document, KvFile file, KvGlobal* result, const HostInfoBlock* options, uint32_t* size)
    : file_(file), result_(result), size_(size), hostBlock_(document), document_(Begin(), ReadExportOptions(options))
{
}

ByteView CFExport::Begin() const
{
    ReadDocumentHeader(hostBlock_.Bytes());
    if (file_ == KV_NO_FILE && platform::IsBadWriteRange(result_, sizeof *result_))
        RaiseError(ResultCode::WriteFailure);
    return hostBlock_.Bytes();
}

void CFExport::Run()
{
    parts_.WriteCoreProperties(document_.properties.title);
    parts_.WriteAppProperties();
    styles_.WriteStyles(parts_, fonts_, lists_);
    WriteStories();
    WriteNumbering(parts_, lists_, fonts_);
    fonts_.WriteFontTable(parts_);
    HandOver(parts_.Package().Save());
}

void CFExport::WriteStories()
{
    ObjectCollector objects(parts_.Package());
    const auto pageFrame = objects.FindPageAnchoredFrame(document_, sections_.Current().format->fixed.page);
    const std::vector<HeaderFooterStory> headersAndFooters = CollectHeadersAndFooters(objects);
    const ExportStory body = objects.CollectObjects(document_.content.blocks);
    for (const HeaderFooterStory& item : headersAndFooters)
        WriteHeaderOrFooter(item);
    WriteDocument(body, pageFrame);
}

std::vector<CFExport::HeaderFooterStory> CFExport::CollectHeadersAndFooters(ObjectCollector& objects) const
{
    std::vector<HeaderFooterStory> stories;
    for (size_t section = 0; section < sections_.Sections().size(); ++section) {
        for (const HeaderFooterKind kind : HeaderFooterSlots) {
            if (const HostTextBlock* block = sections_.Sections()[section].stories[kind])
                stories.push_back({section, kind, objects.CollectObjects({block, 1})});
        }
    }
    return stories;
}

void CFExport::WriteHeaderOrFooter(const HeaderFooterStory& item)
{
    const bool header = IsHeader(item.kind);
    const std::u16string name = (header ? u"/word/header" : u"/word/footer") + PartNumber(item.section + 1) +
                                (IsFirstPage(item.kind) ? u"_first.xml" : u".xml");
    const auto [part, id] = parts_.CreatePart(name, header ? ContentType::Header : ContentType::Footer,
                                              header ? RelationshipType::Header : RelationshipType::Footer);
    sections_.SetRelationship(item.section, item.kind, id);
    const XmlNode root = CreateStoryRoot(part, header ? ElementToken::hdr : ElementToken::ftr);
    WriteStory(item.story, {root, part, TextWidthOf(sections_.Sections()[item.section])}, tables_);
}

void CFExport::WriteDocument(const ExportStory& body, const std::optional<ExportObject>& pageFrame)
{
    const XmlNode root = CreateStoryRoot(parts_.MainPart(), ElementToken::document);
    if (const uint32_t colour = document_.properties.header.background; colour != NoPageColour)
        root.AddChild(ElementToken::background).SetAttribute(AttributeToken::color, FormatColor(colour));
    WriteStory(body,
               {.node = root.AddChild(ElementToken::body),
                .owner = parts_.MainPart(),
                .sections = &sections_,
                .pageFrame = pageFrame ? &*pageFrame : nullptr},
               tables_);
}

void CFExport::HandOver(GlobalOutput output)
{
    if (file_ != KV_NO_FILE) {
        const platform::LockedGlobal archive(output.block.Handle());
        if (archive.Bytes().empty())
            RaiseError(ResultCode::OutOfMemory);
        platform::TruncateAtPosition(file_);
        if (!platform::WriteAll(file_, archive.Bytes().first(output.size)))
            RaiseError(ResultCode::WriteFailure);
    }
    *size_ = output.size;
    if (file_ == KV_NO_FILE)
        *result_ = output.block.Release();
}

}  // namespace kvdocx
