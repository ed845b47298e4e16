/*
 * Puts byte strings into global memory, calls KV_Import or KV_Export on them, and copies the
 * resulting block back into a string. The two Try functions that fill an InfoBlock from
 * HostSettings keep it alive for the whole call, because it owns the texts that its fields refer
 * to. Both directions end in Collect, which checks lock counts and the result handle. ImportBytes
 * and ExportBytes insist on success, and the shorter helpers build on them by generating the input
 * or parsing the output.
 */
#include "support/filter.h"

namespace kvdocx::test {
namespace {

// Outputs are set to this before a call, so a failing call that writes to one shows up as a
// changed value.
constexpr uint32_t Untouched = 0xABCD0000 | KV_HIGHEST_HOST_VERSION;

Outcome Collect(uint16_t code, const host::Block& input, KvGlobal result)
{
    EXPECT_EQ(LockCount(input.Handle()), 0) << "of the input";
    if (code != KV_SUCCESS) {
        EXPECT_EQ(result, Untouched);
        return {code};
    }
    EXPECT_EQ(LockCount(result), 0) << "of the result";
    // The temporary Block lives until ContentOf has returned its copy of the bytes.
    return {code, ContentOf(host::Block(result).Handle())};
}

std::string BytesOfSuccess(Outcome outcome, const std::string& call)
{
    Require(outcome.code == KV_SUCCESS, call + " gave " + std::to_string(outcome.code));
    return std::move(outcome.bytes);
}

}  // namespace

host::Block BlockOf(std::string_view bytes)
{
    host::Block block = host::Block::Allocate(bytes.size());
    // The lock is a temporary that lasts to the end of this statement, so the block is unlocked
    // again before anyone checks its lock count.
    bytes.copy(host::BlockLock(block.Handle()).Bytes().data(), bytes.size());
    return block;
}

std::string ContentOf(KvGlobal block)
{
    const host::BlockLock lock(block);
    return {lock.Bytes().begin(), lock.Bytes().end()};
}

// Value-initialising the base matters: the destructor and Title() take a TitleHandle of 0 to mean
// that there is no title.
InfoBlock::InfoBlock(const HostSettings& settings) : HostInfoBlock()
{
    HostVersion = settings.version;
    OptionFlags = settings.optionFlags;
    LinkDirectory = Keep(settings.linkDirectory);
    DocumentDirectory = Keep(settings.documentDirectory);
    DocumentUrl = Keep(settings.documentUrl);
    HostWindow = settings.window;
    PageWidth = settings.page.width;
    PageHeight = settings.page.height;
    MarginLeft = settings.page.leftMargin;
    MarginTop = settings.page.topMargin;
    MarginRight = settings.page.rightMargin;
    MarginBottom = settings.page.bottomMargin;
    PageColor = settings.pageColour;
    if (!settings.title.empty())
        TitleHandle = BlockOf(PackString(settings.title)).Release();
    // Each name ends in a NUL and one more NUL ends the list: "A" and "BC" become A, NUL, B, C,
    // NUL, NUL. A list that is present but empty is a single NUL, which Keep stores, so it stays
    // distinct from no list at all.
    if (settings.supportedFieldNames) {
        std::u16string names;
        for (const std::u16string& name : *settings.supportedFieldNames)
            names += name + u'\0';
        SupportedFieldNames = Keep(names + u'\0');
    }
}

InfoBlock::~InfoBlock()
{
    if (TitleHandle != 0)
        host::FreeBlock(TitleHandle);
}

std::u16string InfoBlock::Title() const
{
    return TitleHandle == 0 ? u"" : Cursor(ContentOf(TitleHandle)).ReadString();
}

KvText InfoBlock::Keep(std::u16string_view text)
{
    // A std::list never moves its elements, so references given out earlier stay valid as more
    // texts are added.
    return text.empty() ? 0 : texts_.emplace_back(text).Reference();
}

Outcome TryImport(std::string_view docx, HostInfoBlock* info)
{
    const host::Block input = BlockOf(docx);
    uint32_t result = Untouched;
    const uint16_t code = KV_Import(input.Handle(), KV_NO_FILE, nullptr, &result, info, 0);
    return Collect(code, input, result);
}

Outcome TryImport(std::string_view docx, const HostSettings& settings)
{
    InfoBlock info(settings);
    return TryImport(docx, &info);
}

Outcome TryExport(std::string_view block, const HostSettings& settings)
{
    const host::Block input = BlockOf(block);
    const InfoBlock info(settings);
    KvGlobal result = Untouched;
    uint32_t size = Untouched;
    const uint16_t code = KV_Export(input.Handle(), KV_NO_FILE, &result, &info, &size);
    Outcome outcome = Collect(code, input, result);
    // Needs the bytes from Collect, so it comes after it. On failure the size must be as untouched
    // as the result.
    EXPECT_EQ(size, code == KV_SUCCESS ? SizeOf(outcome.bytes) : Untouched);
    return outcome;
}

std::string ImportBytes(std::string_view docx, const HostSettings& settings)
{
    return BytesOfSuccess(TryImport(docx, settings), "KV_Import");
}

ImportedDocument Import(const DocxBuilder& docx, const HostSettings& settings)
{
    return ImportedDocument::Read(ImportBytes(docx.Build(), settings));
}

ImportedDocument ImportBody(const std::string& xml, const HostSettings& settings)
{
    return Import(DocxBuilder(xml), settings);
}

ImportedDocument ImportParagraph(const std::string& xml, const HostSettings& settings)
{
    return ImportBody(Paragraph(xml), settings);
}

ImportedDocument ImportRun(const std::string& xml, const HostSettings& settings)
{
    return ImportParagraph(Element("w:r", xml), settings);
}

std::string ExportBytes(std::string_view block, const HostSettings& settings)
{
    return BytesOfSuccess(TryExport(block, settings), "KV_Export");
}

ExportedPackage Export(const DocumentParts& document, const HostSettings& settings)
{
    return ExportedPackage(ExportBytes(BuildDocument(document), settings));
}

ExportedPackage ExportBlock(const BlockBuilder& block, const HostSettings& settings)
{
    return Export({.blocks = {block}}, settings);
}

ExportedPackage RoundTrip(const DocxBuilder& docx, const HostSettings& settings)
{
    return ExportedPackage(ExportBytes(ImportBytes(docx.Build(), settings), settings));
}

std::array<std::string, 3> ImportsOfRoundTrips(const DocxBuilder& docx)
{
    std::array<std::string, 3> blocks;
    blocks[0] = ImportBytes(docx.Build());
    // Block 1 comes from the export of block 0, and block 2 from that of block 1, all with default
    // settings.
    for (size_t trip = 1; trip < blocks.size(); ++trip)
        blocks[trip] = ImportBytes(ExportBytes(blocks[trip - 1]));
    return blocks;
}

}  // namespace kvdocx::test
