// Which entry is meant when the font table declares a face more than once.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

std::string Font(const std::string& face, const std::string& charset, const std::string& family)
{
    return Element("w:font", "<w:charset w:val='" + charset + "'/><w:family w:val='" + family + "'/>",
                   "w:name='" + face + "'");
}

TEST(FontList, ASymbolPrefersASymbolFontOrItsOwnCharacterSetAndThenTheLastAnsiFont)
{
    using namespace PitchAndFamily;
    // Within a face every entry has a different family, so the family that comes back tells which
    // entry was taken. H has no entry for character set 00.
    const std::string fonts = Font("F", "CC", "roman") + Font("F", "00", "swiss") + Font("F", "00", "modern") +
                              Font("G", "CC", "roman") + Font("G", "02", "script") + Font("G", "00", "swiss") +
                              Font("H", "CC", "roman") + Font("H", "A1", "swiss");
    // F is itself of set 00 and takes its first match, Swiss, while F Greek finds no Greek entry
    // and takes the last 00 one, Modern. H has neither 02 nor 00 and ends up with its first entry.
    const std::pair<std::string, uint8_t> cases[] = {
        {"F", Swiss}, {"F Cyr", Roman}, {"F Greek", Modern}, {"G", Script}, {"H", Roman},
    };
    for (const auto& [face, family] : cases) {
        const std::string symbol = "<w:r><w:sym w:font='" + face + "' w:char='0041'/></w:r>";
        const auto document = Import(DocxBuilder(Paragraph(symbol)).FontTable(fonts));
        EXPECT_EQ(document.runs.at(0).font.pitchAndFamily, family) << face;
    }
}

}  // namespace
}  // namespace kvdocx::test
