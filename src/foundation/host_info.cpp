/*
 * Moves values between the host's information block and the filter's own option structures. For an
 * import, AcceptHostInfo first checks that the block can be written, ReadImportOptions copies the
 * settings out, and WriteImportResults puts the page, colour and title back. For an export,
 * ReadExportOptions does its own check and falls back to defaults. The title travels as a global
 * memory handle, and only when the host has set the option for it.
 */
#include "foundation/host_info.h"

#include "foundation/global_output.h"
#include "platform/host_text.h"
#include "platform/host_window.h"
#include "platform/memory_access.h"

#include <cstddef>

namespace kvdocx {
namespace {

// The host lays out this block by byte offset, so a changed field size or packing must stop the
// build here.
static_assert(sizeof(HostInfoBlock) == 450);
static_assert(offsetof(HostInfoBlock, TitleHandle) == 0x1C && offsetof(HostInfoBlock, OptionFlags) == 0xB6);
static_assert(offsetof(HostInfoBlock, DocumentUrl) == 0xC2 && offsetof(HostInfoBlock, CountryCode) == 0xDA);
static_assert(offsetof(HostInfoBlock, HostWindow) == 0xE0 && offsetof(HostInfoBlock, SupportedFieldNames) == 0xFE);

bool HasOption(const HostInfoBlock& info, uint32_t option)
{
    return (info.OptionFlags & option) != 0;
}

// The import has succeeded by now, so a title for which there is no memory is left out.
KvGlobal TitleToGlobal(std::u16string_view title)
{
    try {
        // Release gives up ownership, so the block outlives the output object and its handle
        // passes to the host. An empty title needs no block and gives 0.
        return title.empty() ? 0 : BuildGlobalOutput([&](ByteWriter& out) { out.WriteString(title); }).block.Release();
    } catch (const CFError&) {
        return 0;
    }
}

std::u16string ReadHostTitle(KvGlobal handle)
{
    const platform::LockedGlobal lock(handle);
    std::u16string title = ByteReader(lock.Bytes()).ReadStringField(lock.Bytes().size());
    // A text that takes up every unit of the block leaves no room for a terminator, and is then
    // treated as no title.
    const bool terminated = title.size() < lock.Bytes().size() / sizeof(char16_t);
    return terminated ? title : std::u16string();
}

}  // namespace

// Each field is filled on its own, so a page with only its width set keeps that and takes the rest
// from the other. A margin of 0 counts as set.
void PageSetup::FillUnsetFrom(const PageSetup& other)
{
    if (width == 0)
        width = other.width;
    if (height == 0)
        height = other.height;
    if (leftMargin < 0)
        leftMargin = other.leftMargin;
    if (topMargin < 0)
        topMargin = other.topMargin;
    if (rightMargin < 0)
        rightMargin = other.rightMargin;
    if (bottomMargin < 0)
        bottomMargin = other.bottomMargin;
}

HostInfoBlock* AcceptHostInfo(HostInfoBlock* info)
{
    // Write access is asked for because the import stores its results in the same block.
    return platform::IsBadWriteRange(info, sizeof(HostInfoBlock)) ? nullptr : info;
}

ImportOptions ReadImportOptions(const HostInfoBlock& info)
{
    ImportOptions options{
        .hostVersion = info.HostVersion,
        .window = info.HostWindow != 0 && platform::IsHostWindow(info.HostWindow) ? info.HostWindow : 0,
        .linkDirectory = platform::ReadHostText(info.LinkDirectory),
        .documentDirectory = platform::ReadHostText(info.DocumentDirectory),
        .documentUrl = platform::ReadHostText(info.DocumentUrl),
        .hyperlinkFields = HasOption(info, KV_OPTION_HYPERLINK_FIELDS),
        .ignoreOleObjects = HasOption(info, KV_OPTION_IGNORE_OLE),
        .storeFields = HasOption(info, KV_OPTION_STORE_FIELDS),
    };
    // The list stays without a value when the host gives none, which a reader can tell apart from
    // a list that is empty.
    if (options.storeFields && info.SupportedFieldNames != 0)
        options.supportedFieldNames = platform::ReadHostTextList(info.SupportedFieldNames);
    return options;
}

void WriteImportResults(HostInfoBlock& info, const PageSetup& page, uint32_t pageColour, std::u16string_view title)
{
    info.PageWidth = page.width;
    info.PageHeight = page.height;
    info.MarginLeft = page.leftMargin;
    info.MarginTop = page.topMargin;
    info.MarginRight = page.rightMargin;
    info.MarginBottom = page.bottomMargin;
    info.PageColor = pageColour;
    info.Cleared = 0;
    // Without the option the handle is neither freed nor replaced.
    if (!HasOption(info, KV_OPTION_EXCHANGE_TITLE))
        return;
    // The old title is freed before its handle is overwritten, since the block holds the only
    // reference seen here.
    if (info.TitleHandle != 0 && platform::IsValidGlobal(info.TitleHandle))
        platform::FreeGlobal(info.TitleHandle);
    info.TitleHandle = TitleToGlobal(title);
}

ExportOptions ReadExportOptions(const HostInfoBlock* info)
{
    if (platform::IsBadReadRange(info, sizeof(HostInfoBlock)))
        return {};
    return {
        .page = {info->PageWidth, info->PageHeight, info->MarginLeft, info->MarginTop, info->MarginRight,
                 info->MarginBottom},
        .pageColour = info->PageColor,
        .title = HasOption(*info, KV_OPTION_EXCHANGE_TITLE) ? ReadHostTitle(info->TitleHandle) : std::u16string(),
    };
}

}  // namespace kvdocx
