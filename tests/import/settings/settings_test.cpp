// What the settings and the producer's name change in the text.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

TEST(Settings, ATabIntervalThatIsNoNumberLeavesTheStandardOne)
{
    // A negative interval turns the default stops off, but one that can't be read counts as absent
    // and leaves 720.
    const auto document = Import(DocxBuilder().Settings("<w:defaultTabStop w:val='wide'/>"));
    EXPECT_EQ(document.paragraphs.at(0).format.tabStops[0].position, 720);
}

TEST(Settings, OnlyTheEarlyReleaseIndentsTablesWithoutTheirBorder)
{
    // The border of 80 eighths of a point is 200 units wide, and half of it lies outside the
    // table. The edge is therefore 500 - 100 = 400, or 500 where the indent is taken as it stands.
    // The cell margin of 0 keeps other shifts out.
    const std::string table = "<w:tbl><w:tblPr><w:tblInd w:w='500'/>"
                              "<w:tblBorders><w:left w:val='single' w:sz='80'/></w:tblBorders>"
                              "<w:tblCellMar><w:left w:w='0'/></w:tblCellMar></w:tblPr>"
                              "<w:tr><w:tc><w:tcPr><w:tcW w:w='2000'/></w:tcPr><w:p/></w:tc></w:tr></w:tbl><w:p/>";
    // Space before the name and a word after the version do no harm, but the version has to match
    // in full: neither 14.0.100 nor 14.0.100.5000 is the release meant.
    const std::pair<const char*, int> cases[] = {
        {" KV_DOX 14.0.100.500 beta", 500},
        {"KV_DOX 15.0.110.501", 400},
        {"KV_DOX 14.0.100", 400},
        {"KV_DOX 14.0.100.5000", 400},
    };
    for (const auto& [application, edge] : cases) {
        const auto document = Import(DocxBuilder(table).AppProperties(Element("Application", application)));
        EXPECT_EQ(document.rows.at(0).at(0).left, edge) << application;
    }
}

}  // namespace
}  // namespace kvdocx::test
