// Compares the Linux library with the Windows DLL. scripts/test-windows runs these tests on one, then on the other,
// then on the first again, with KVDOCX_EXCHANGE naming a folder in which each leaves its results for the other.
#include "support/filter.h"
#include "support/ole_fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kvdocx::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::string bytes(static_cast<size_t>(fs::file_size(path)), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

// The ids go on counting from call to call.
ZipEntries WithoutRelationshipNumbers(ZipEntries parts)
{
    constexpr std::string_view Prefix = "\"rId";
    for (auto& [name, xml] : parts) {
        for (size_t at = xml.find(Prefix); at != xml.npos; at = xml.find(Prefix, at)) {
            at += Prefix.size();
            xml.erase(at, xml.find('"', at) - at);
        }
    }
    return parts;
}

class BothSystems : public testing::Test {
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("KVDOCX_EXCHANGE");
        if (!folder)
            GTEST_SKIP() << "scripts/test-windows runs this";
        folder_ = folder;
    }

    // Leaves this system's result and gives the other's, or our own when the other has not run yet.
    std::string Exchange(const std::string& name, const std::string& ours) const
    {
        std::ofstream(folder_ / (name + "." KVDOCX_SYSTEM), std::ios::binary) << ours;
        const fs::path theirs = folder_ / (name + "." KVDOCX_OTHER_SYSTEM);
        return fs::exists(theirs) ? ReadFile(theirs) : ours;
    }

    void ExpectSameResults(const std::string& name, const std::string& docx) const
    {
        const std::string block = ImportBytes(docx);
        EXPECT_TRUE(Exchange(name + ".block", block) == block) << name;
        const std::string package = ExportBytes(block);
        EXPECT_TRUE(WithoutRelationshipNumbers(Unzip(Exchange(name + ".package", package))) ==
                    WithoutRelationshipNumbers(Unzip(package)))
            << name;
    }

    fs::path folder_;
};

TEST_F(BothSystems, GiveTheSameBytesForEveryDocumentInTheFolder)
{
    for (const fs::path& path : fs::directory_iterator(folder_ / "documents"))
        ExpectSameResults(path.filename().string(), ReadFile(path));
}

TEST_F(BothSystems, GiveTheSameBytesForFractionsCodePagesAndLargeNumbers)
{
    const std::string frame = "<w:r><w:pict><v:rect style='position:absolute;margin-left:1.15cm;"
                              "margin-top:0.35in;width:33.325mm;height:50.025pt'><v:textbox>" +
                              Element("w:txbxContent", TextParagraph("Привет 日本語")) +
                              "</v:textbox></v:rect></w:pict></w:r>";
    const std::string body = Paragraph(TextRun("größer", "<w:rFonts w:ascii='Façade €'/><w:caps/>") + frame,
                                       "<w:ind w:left='4294967297' w:right='-2147483649'/>");
    ExpectSameResults("edges", DocxBuilder(body).Build());
}

TEST_F(BothSystems, ReadThePreviewThatTheOtherCachedInAnObject)
{
    const std::string metafile = RectangleMetafile(7, 9);
    const DocxBuilder docx =
        DocxBuilder(Paragraph("<w:r><w:object><v:shape id='s' type='#_x0000_t75' style='width:100pt;height:50pt'>"
                              "<v:imagedata r:id='preview'/></v:shape>"
                              "<o:OLEObject Type='Embed' DrawAspect='Content' ShapeID='s' r:id='object'/>"
                              "</w:object></w:r>"))
            .Image("preview", "preview.wmf", metafile)
            .OleObject("object", StorageWith(u"Contents", "native data"));

    const ExportedPackage package(ExportBytes(Exchange("object.block", ImportBytes(docx.Build()))));
    EXPECT_EQ(RecordsOf(package.Raw("word/media/OLEImage0001.wmf")), RecordsOf(metafile));
    const std::string storage = package.RelatedPart(Attribute(FirstElement(package.Body(), "o:OLEObject"), "r:id"));
    EXPECT_THAT(package.Raw(storage), HasSubstr("native data"));
}

}  // namespace
}  // namespace kvdocx::test
