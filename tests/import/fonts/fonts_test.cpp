// The face and the character set that each character gets.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

std::string InFace(const std::string& text, const std::string& face)
{
    return Paragraph(TextRun(text, "<w:rFonts w:ascii='" + face + "' w:hAnsi='" + face + "'/>"));
}

TEST(Fonts, EachScriptTakesItsOwnFace)
{
    const std::string fonts = "<w:rFonts w:ascii='A' w:hAnsi='H' w:eastAsia='E' w:cs='C'/>";
    // The é is outside ASCII and so goes by w:hAnsi, not w:ascii. The z is a Latin letter, yet
    // w:cs makes its run complex script, so it takes the w:cs face.
    const auto document = ImportParagraph(TextRun("aé中", fonts) + TextRun("z", fonts + "<w:cs/>"));
    EXPECT_EQ(document.RunWith(u"a").face, u"A");
    EXPECT_EQ(document.RunWith(u"é").face, u"H");
    EXPECT_EQ(document.RunWith(u"中").face, u"E");
    EXPECT_EQ(document.RunWith(u"z").face, u"C");
}

TEST(Fonts, ASignatureLetsTheCharactersChooseTheCharacterSet)
{
    // Bits 0, 1 and 9 of usb0 declare Latin, Latin-1 and Cyrillic, bits 0 and 2 of csb0 the code
    // pages 1252 and 1251. The b fits both and stays in the run that Ж opened, while é is not in
    // 1251 and goes back to set 0.
    const auto document =
        Import(DocxBuilder(InFace("aЖbé", "F"))
                   .FontTable("<w:font w:name='F'><w:sig w:usb0='00000203' w:csb0='00000005'/></w:font>"));
    EXPECT_EQ(document.RunWith(u"a").font.charset, 0);
    EXPECT_EQ(document.RunWith(u"Жb").font.charset, 204);
    EXPECT_EQ(document.RunWith(u"é").font.charset, 0);
}

TEST(Fonts, FacesAreNormalised)
{
    const std::string fontTable =
        "<w:font w:name='Listed'><w:charset w:val='CC'/><w:family w:val='swiss'/><w:pitch w:val='fixed'/></w:font>"
        "<w:font w:name='Mac'><w:charset w:val='4D'/></w:font>";
    // 0x21 joins swiss (0x20) with fixed pitch (1), and the Mac set 4D becomes 0. Wingdings 3 gets
    // set 2 without a font table entry. A face keeps at most 31 UTF-16 units: 30 letters and an
    // emoji would need 32, so the pair is dropped whole rather than split.
    const std::tuple<std::string, std::u16string, int, int> cases[] = {
        {"Listed", u"Listed", 204, 0x21},
        {"Mac", u"Mac", 0, 0},
        {"WingDings", u"Wingdings", 2, 2},
        {"Wingdings 3", u"Wingdings 3", 2, 2},
        {"Wingdings X", u"Wingdings X", 0, 0},
        {"Arial (Hebrew)", u"Arial", 177, 0},
        {std::string(40, 'x'), std::u16string(31, u'x'), 0, 0},
        {std::string(30, 'x') + "😀", std::u16string(30, u'x'), 0, 0},
    };
    for (const auto& [name, face, charset, pitchAndFamily] : cases) {
        const ImportedRun run = Import(DocxBuilder(InFace("a", name)).FontTable(fontTable)).RunWith(u"a");
        EXPECT_EQ(run.face, face);
        EXPECT_EQ(run.font.charset, charset) << name;
        EXPECT_EQ(run.font.pitchAndFamily, pitchAndFamily) << name;
    }
}

TEST(Fonts, ThemeFontsAreResolved)
{
    DocxBuilder docx(Paragraph(TextRun("a") + TextRun("é", "<w:rFonts w:hAnsiTheme='majorHAnsi'/>") +
                               TextRun("b", "<w:rFonts w:asciiTheme='majorAscii' w:ascii='Own'/>") +
                               TextRun("c", "<w:rStyle w:val='S'/>")));
    docx.Styles("<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts "
                "w:asciiTheme='minorHAnsi'/></w:rPr></w:rPrDefault></w:docDefaults>"
                "<w:style w:type='character' w:styleId='S'><w:rPr><w:rFonts w:ascii='Styled'/></w:rPr></w:style>");
    // No theme part exists yet, so the theme reference in the defaults leads nowhere and the
    // fallback face shows.
    EXPECT_EQ(Import(docx).RunWith(u"a").face, u"Times New Roman");

    const auto document =
        Import(docx.Theme("<a:themeElements><a:fontScheme><a:majorFont><a:latin typeface='Major'/></a:majorFont>"
                          "<a:minorFont><a:latin typeface='Minor'/></a:minorFont></a:fontScheme></a:themeElements>"));
    EXPECT_EQ(document.RunWith(u"a").face, u"Minor");
    EXPECT_EQ(document.RunWith(u"é").face, u"Major");
    // b names a theme font and a face in one element, and the face is expected. For c the style's
    // face beats the theme font of the document defaults.
    EXPECT_EQ(document.RunWith(u"b").face, u"Own");
    EXPECT_EQ(document.RunWith(u"c").face, u"Styled");
}

}  // namespace
}  // namespace kvdocx::test
