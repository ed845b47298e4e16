// The section records that end a document: page setup, headers and footers, and columns. Lengths are in twips.
#pragma once

#include "foundation/host_info.h"
#include "hostdata/host_text_block.h"

#include <memory>

namespace kvdocx {

// In the order in which they are stored. The host has none for even pages.
enum HeaderFooterKind : uint8_t { DefaultHeader, FirstPageHeader, DefaultFooter, FirstPageFooter };
constexpr std::array HeaderFooterKinds = {DefaultHeader, FirstPageHeader, DefaultFooter, FirstPageFooter};
// In the order in which their parts are read and written.
constexpr std::array HeaderFooterSlots = {DefaultHeader, DefaultFooter, FirstPageHeader, FirstPageFooter};

// In WordprocessingML.
constexpr int32_t MaxColumns = 45;

template <typename Value>
using PerHeaderFooter = std::array<Value, HeaderFooterKinds.size()>;

constexpr bool IsHeader(HeaderFooterKind kind)
{
    return kind == DefaultHeader || kind == FirstPageHeader;
}

constexpr bool IsFirstPage(HeaderFooterKind kind)
{
    return kind == FirstPageHeader || kind == FirstPageFooter;
}

constexpr HeaderFooterKind FirstPageKind(HeaderFooterKind kind)
{
    return IsHeader(kind) ? FirstPageHeader : FirstPageFooter;
}

#pragma pack(push, 1)

struct HostSectionFixedPart {
    // Those of the first kind of header or footer; the other kinds follow bit by bit.
    static constexpr uint16_t HasStory = 0x1;
    static constexpr uint16_t HasPageObjects = 0x100;
    static constexpr uint32_t InheritsStory = 0x10000;

    enum Content : uint16_t { HasColumnWidths = 0x1000, HasColumnSpacings = 0x2000 };
    enum Option : uint32_t {
        EqualColumns = 0x20,
        Continuous = 0x100,
        NewPage = 0x200,
        Landscape = 0x40000000,
        Portrait = 0x80000000,
    };

    uint32_t recordLength = 0;
    uint32_t fixedLength = sizeof(HostSectionFixedPart);
    uint16_t contents = 0;
    uint32_t reserved = 0;
    PerHeaderFooter<int16_t> distances = {-1, -1, -1, -1};  // from the edge of the page; negative is unset
    PageSetup page;
    uint32_t options = 0;
    PerHeaderFooter<uint16_t> links{};  // the 1-based section whose story this one uses
};
static_assert(sizeof(HostSectionFixedPart) == 50);

struct HostColumnTrailer {
    static constexpr uint16_t LineWidth = 15;

    uint16_t count = 1;
    uint16_t lineBetween = 0;
    uint32_t reserved1 = 0;
    uint32_t spacing = 0;  // of equal columns
    std::array<uint8_t, 16> reserved2{};
};
static_assert(sizeof(HostColumnTrailer) == 28);

#pragma pack(pop)

struct HostSectionFormat {
    HostSectionFixedPart fixed;  // its length and contents are filled in when it is written
    PerHeaderFooter<std::unique_ptr<HostTextBlock>> stories;
    HostColumnTrailer columns;
    std::vector<uint32_t> columnWidths;
    std::vector<uint32_t> columnSpacings;

    void Write(ByteWriter& out, uint16_t hostVersion) const;
};

std::vector<HostSectionFormat> ParseSectionFormats(ByteReader& reader, uint16_t count);

}  // namespace kvdocx
