// Calls the filter's exports as a host does. A test includes this header and has all of the support.
#pragma once

#include "support/block_builder.h"
#include "support/docx_builder.h"
#include "support/exported_package.h"
#include "support/imported_document.h"
#include "support/test_system.h"
#include "system/block.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <list>

namespace kvdocx::test {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

host::Block BlockOf(std::string_view bytes);
std::string ContentOf(KvGlobal block);

// What goes into the information block. An empty text is none.
struct HostSettings {
    uint16_t version = KV_HIGHEST_HOST_VERSION;
    uint32_t optionFlags = KV_OPTION_HYPERLINK_FIELDS;
    std::u16string linkDirectory;
    std::u16string documentDirectory;
    std::u16string documentUrl;
    std::optional<std::vector<std::u16string>> supportedFieldNames;
    KvWindow window = 0;
    PageSetup page;
    uint32_t pageColour = KV_NO_PAGE_COLOR;
    std::u16string title;
};

// Owns its texts and its title.
class InfoBlock : public HostInfoBlock {
public:
    explicit InfoBlock(const HostSettings& settings = {});
    InfoBlock(const InfoBlock&) = delete;
    InfoBlock& operator=(const InfoBlock&) = delete;
    ~InfoBlock();

    std::u16string Title() const;

private:
    KvText Keep(std::u16string_view text);

    std::list<host::Text> texts_;
};

struct Outcome {
    uint16_t code = KV_SUCCESS;
    std::string bytes;
};

// From global memory to global memory. They check that the input is left unlocked, and that a failure writes no
// result.
Outcome TryImport(std::string_view docx, HostInfoBlock* info);
Outcome TryImport(std::string_view docx, const HostSettings& settings = {});
Outcome TryExport(std::string_view block, const HostSettings& settings = {});

// These fail the test unless the call succeeds.
std::string ImportBytes(std::string_view docx, const HostSettings& settings = {});
ImportedDocument Import(const DocxBuilder& docx, const HostSettings& settings = {});
// The content of w:body, of one w:p, and of one w:r.
ImportedDocument ImportBody(const std::string& xml, const HostSettings& settings = {});
ImportedDocument ImportParagraph(const std::string& xml, const HostSettings& settings = {});
ImportedDocument ImportRun(const std::string& xml, const HostSettings& settings = {});

std::string ExportBytes(std::string_view block, const HostSettings& settings = {});
ExportedPackage Export(const DocumentParts& document, const HostSettings& settings = {});
ExportedPackage ExportBlock(const BlockBuilder& block, const HostSettings& settings = {});
ExportedPackage RoundTrip(const DocxBuilder& docx, const HostSettings& settings = {});
// The blocks of three imports: of the package, and of the export of each block before.
std::array<std::string, 3> ImportsOfRoundTrips(const DocxBuilder& docx);

}  // namespace kvdocx::test
