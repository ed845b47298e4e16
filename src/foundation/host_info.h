// The host's information block as plain values.
#pragma once

#include "kvdocx.h"

#include <optional>
#include <string>
#include <vector>

namespace kvdocx {

constexpr uint32_t NoPageColour = KV_NO_PAGE_COLOR;

#pragma pack(push, 1)

// In twips. A size of 0 and a negative margin are unset.
struct PageSetup {
    int32_t width = 0;
    int32_t height = 0;
    int16_t leftMargin = -1;
    int16_t topMargin = -1;
    int16_t rightMargin = -1;
    int16_t bottomMargin = -1;

    void FillUnsetFrom(const PageSetup& other);
};
static_assert(sizeof(PageSetup) == 16);

#pragma pack(pop)

struct ImportOptions {
    uint16_t hostVersion = 0;
    KvWindow window = 0;
    std::u16string linkDirectory;
    std::u16string documentDirectory;
    std::u16string documentUrl;
    bool hyperlinkFields = false;
    bool ignoreOleObjects = false;
    bool storeFields = false;
    std::optional<std::vector<std::u16string>> supportedFieldNames;
};

struct ExportOptions {
    PageSetup page;
    uint32_t pageColour = NoPageColour;
    std::u16string title;
};

// The block itself when the import may use it, else null.
HostInfoBlock* AcceptHostInfo(HostInfoBlock* info);
ImportOptions ReadImportOptions(const HostInfoBlock& info);
void WriteImportResults(HostInfoBlock& info, const PageSetup& page, uint32_t pageColour, std::u16string_view title);

// The defaults when the block cannot be read.
ExportOptions ReadExportOptions(const HostInfoBlock* info);

}  // namespace kvdocx
