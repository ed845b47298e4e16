/*
 * Converts a document package into one memory block for the host. Document properties come first,
 * then the body, text boxes, headers and footers, and last the placing of anchored objects, which
 * needs all the stories. The readers share fonts, styles, lists and sections held by the import
 * object, so each step relies on what earlier ones filled in.
 */
#include "import/cf_import.h"

#include "import/drawings/floating_layout.h"
#include "import/fonts/font_table_reader.h"
#include "import/fonts/theme_reader.h"
#include "import/numbering/numbering_reader.h"
#include "import/output/document_block.h"
#include "import/sections/headers_and_footers.h"
#include "import/settings/document_properties_reader.h"
#include "import/settings/settings_reader.h"
#include "import/styles/style_converter.h"
#include "import/styles/styles_reader.h"

namespace kvdocx {
namespace {

// Without an info block, the result variable carries the host's version on entry, of which the low
// 16 bits are used.
ImportOptions Prepare(const uint32_t* result, const HostInfoBlock* info)
{
    ImportOptions options = info ? ReadImportOptions(*info) : ImportOptions{static_cast<uint16_t>(*result)};
    if (options.hostVersion < KV_LOWEST_HOST_VERSION)
        RaiseError(ResultCode::UnsupportedVersion);
    // A host newer than the highest known version is served as that version, while one below the
    // lowest is refused.
    options.hostVersion = std::min<uint16_t>(options.hostVersion, KV_HIGHEST_HOST_VERSION);
    return options;
}

}  // namespace

// Prepare reads info_, and members are initialised in the order of their declaration, so info_ has
// to be declared before options_.
CFImport::CFImport(KvGlobal memory, KvFile file, const void* pointer, uint32_t* result, HostInfoBlock* info)
    : result_(result), info_(AcceptHostInfo(info)), options_(Prepare(result, info_)), input_(memory, file, pointer)
{
}

void CFImport::Run()
{
    ReadDocumentProperties();
    std::vector<TextBlock> body = ReadMainPart();
    // Waits until the body has been flushed, because reading a text box replaces the shared story.
    textBoxes_.ReplayTextBoxes(body);
    HeadersAndFooters(opc_, sections_, stories_, textBoxes_).ImportHeadersAndFooters();
    PlaceAnchoredObjects(body);

    // The document's page is that of its first section.
    properties_.header.page = sections_.At(0).Page();
    properties_.header.background = stories_.PageColour();
    // The result is written after the block is complete, so an error raised during the run leaves
    // it unchanged. Release then gives up ownership of the block to the caller.
    GlobalOutput output = BuildHostDocumentBlock(options_.hostVersion, body, properties_, sections_.All());
    if (info_)
        WriteImportResults(*info_, properties_.header.page, properties_.header.background, properties_.title);
    *result_ = output.block.Release();
}

void CFImport::ReadDocumentProperties()
{
    // Must come before the next two lines, which use the title and hyperlink base it reads.
    DocumentPropertiesReader(sax_, opc_, settings_).ReadDocumentProperties();
    properties_.SetTitle(settings_.title);
    properties_.SetBaseLocation(links_.RecordDocumentBaseLocation(options_, settings_.hyperlinkBase));
}

// The main part's relationships are the current part's from the start.
std::vector<TextBlock> CFImport::ReadMainPart()
{
    const Part* part = opc_.GetPart(opc_.MainPartName());
    if (!part)
        RaiseError(ResultCode::InternalFailure);
    // Recorded once and replayed for both passes, so the part is not extracted again.
    XmlRecording document = RecordXml(ExtractPart(*part));
    stories_.OutlineBody(document);
    // Stands between the passes: the second needs styles, fonts and numbering to resolve
    // properties.
    ReadDefinitions();
    // Moved, not copied, so that ReadBody holds the only recording and can free it early.
    return stories_.ReadBody(std::move(document));
}

// Each of these parts needs the ones before it.
void CFImport::ReadDefinitions()
{
    FontTableReader(sax_, opc_, fonts_).ReadFontTable();
    // Gives every font slot a valid entry before the theme and the styles are read.
    styles_.defaults.run.fonts.fill(fonts_.AddDefaultFont());
    ThemeReader(sax_, opc_, fonts_).ReadTheme();
    SettingsReader(sax_, opc_, settings_).ReadSettings();
    NumberingReader(sax_, opc_, fonts_, lists_).ReadNumberingPart();
    StylesReader(sax_, opc_, fonts_, styles_).ImportStyles();
    // Resolves the styles only once numbering and settings are known. The working set then starts
    // from the converted defaults.
    StyleConverter(styles_, fontSelector_, numbering_, settings_).ConvertStyles(properties_);
    working_.Assign(styles_.defaults);
}

void CFImport::PlaceAnchoredObjects(std::span<TextBlock> body)
{
    FloatingLayout layout(shapes_, sections_, objects_, properties_, options_, dpi_);
    for (TextBlock& block : body)
        layout.PlaceAnchoredObjects(block);
    // Stories of headers and footers hang on their sections, and a slot without one is passed
    // over.
    for (SectionRecord& section : sections_.All()) {
        for (const HeaderFooterKind kind : HeaderFooterSlots) {
            if (const auto& story = section.headersAndFooters[kind].story)
                layout.PlaceAnchoredObjects(*story);
        }
    }
}

}  // namespace kvdocx
