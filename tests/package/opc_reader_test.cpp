/*
 * Opens small packages built in memory and checks which main part, part formats and relationship
 * targets the reader finds. The first helpers write single XML elements, Types and Relationships
 * wrap these into archive entries, and BuildArchive turns the entries into bytes. OpenedPackage or
 * MainPartName then leads the bytes through an input source into a reader. Failures are compared
 * as result codes, which tell bad input from a failed read.
 */
#include "package/opc_reader.h"

#include "foundation/global_output.h"
#include "package/input_source.h"
#include "package/test_archive.h"
#include "platform/file.h"
#include "result_of.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kvdocx {
namespace {

// The name goes into the markup as it is, so it must hold no apostrophe, ampersand or less-than
// sign.
std::string Override(const std::string& name, ContentType type)
{
    return "<Override PartName='" + name + "' ContentType='" + std::string(NameOf(type)) + "'/>";
}

std::string Default(const std::string& extension, ContentType type)
{
    return "<Default Extension='" + extension + "' ContentType='" + std::string(NameOf(type)) + "'/>";
}

std::string Relationship(RelationshipType type, const std::string& id, const std::string& target,
                         const std::string& rest = "")
{
    const auto uri = std::string(OoxmlRoot).append(NameOf(type));
    return "<Relationship Id='" + id + "' Type='" + uri + "' Target='" + target + "' " + rest + "/>";
}

std::string Image(const std::string& id, const std::string& target, const std::string& rest = "")
{
    return Relationship(RelationshipType::Image, id, target, rest);
}

TestEntry Types(const std::string& content)
{
    const std::string space(NameOf(NamespaceId::ContentTypes));
    return {"[Content_Types].xml", "<Types xmlns='" + space + "'>" + content + "</Types>"};
}

TestEntry Relationships(const std::string& name, const std::string& content)
{
    const std::string space(NameOf(NamespaceId::PackageRelationships));
    return {name, "<Relationships xmlns='" + space + "'>" + content + "</Relationships>"};
}

platform::GlobalBlock InGlobal(ByteView bytes)
{
    return BuildGlobalOutput([&](ByteWriter& out) { out.WriteTable(bytes); }).block;
}

// The order of the members matters: the input takes the handle of the block, and the reader takes
// the input's package, so each must be set up before it is used. On destruction the reader goes
// first and the block last.
struct OpenedPackage {
    explicit OpenedPackage(ByteView archive) : block(InGlobal(archive)) {}

    platform::GlobalBlock block;
    InputSource input{block.Handle(), KV_NO_FILE, nullptr};
    SaxDispatcher sax;
    OpcReader reader{input.Package(), sax};
};

std::u16string MainPartName(const InputSource& input)
{
    SaxDispatcher sax;
    return OpcReader(input.Package(), sax).MainPartName();
}

// This Override alone names the main part: the archives that use it have no entry x/main.xml. A
// main part found through a relationship does need its entry.
const std::string MainOverride = Override("/x/main.xml", ContentType::Template);

TEST(PackageInput, OpensAlikeByHandleFileAndPointer)
{
    const Bytes archive = BuildArchive({Types(MainOverride)});
    EXPECT_EQ(OpenedPackage(archive).reader.MainPartName(), u"/x/main.xml");

    // Junk before the archive shows that a file is read from its current position, not from its
    // start.
    constexpr off_t Junk = 100;
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::tmpfile(), std::fclose);
    const KvFile file = fileno(stream.get());
    ASSERT_TRUE(platform::WriteAll(file, Bytes(Junk, 'x')) && platform::WriteAll(file, archive));
    lseek(file, Junk, SEEK_SET);
    EXPECT_EQ(MainPartName({0, file, nullptr}), u"/x/main.xml");
    // At 100 bytes past the end there is nothing to read, which counts as bad input, not as a
    // failed read.
    lseek(file, Junk, SEEK_END);
    EXPECT_EQ(ResultOf([&] { MainPartName({0, file, nullptr}); }), ResultCode::BadInput);

    // A pointer's input ends with its region, so it gets one of its own.
    const size_t size = Junk + archive.size();
    // mmap takes offsets in whole pages, so the junk is mapped too and the pointer skips it. Zeros
    // fill the last page behind the archive, so the end record isn't the last thing in the region.
    auto* mapped = static_cast<uint8_t*>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0));
    EXPECT_EQ(MainPartName({0, KV_NO_FILE, mapped + Junk}), u"/x/main.xml");
    munmap(mapped, size);
}

TEST(PackageInput, TellsBadInputFromAFailedRead)
{
    TestEntry flipped = Types(MainOverride);
    // The bit changes after the entry took its CRC, so headers and data disagree. That is a read
    // failure, where an absent content types entry is bad input.
    flipped.data[flipped.data.size() / 2] ^= 1;
    Bytes compoundFile{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    compoundFile.resize(600);
    const std::pair<Bytes, ResultCode> cases[] = {
        {compoundFile, ResultCode::BadInput},
        {BuildArchive({{"other", "content"}}), ResultCode::BadInput},
        {BuildArchive({Types(Override("/styles.xml", ContentType::Styles))}), ResultCode::BadInput},
        {BuildArchive({flipped}), ResultCode::ReadFailure},
    };
    for (const auto& [archive, result] : cases)
        EXPECT_EQ(ResultOf([bytes = ByteView(archive)] { OpenedPackage{bytes}; }), result);
    EXPECT_EQ(ResultOf([] { MainPartName({0, KV_NO_FILE, nullptr}); }), ResultCode::ReadFailure);
}

TEST(OpcReading, ADocumentWinsOverATemplate)
{
    const OpenedPackage package(BuildArchive({Types(MainOverride + Override("/d.xml", ContentType::Document))}));
    EXPECT_EQ(package.reader.MainPartName(), u"/d.xml");
}

// Without an Override of a main type, the package's officeDocument relationship names the main part, if the part is of
// such a type by its own Override or else by its extension.
TEST(OpcReading, AMainPartTypedByItsExtensionIsTheOneThatThePackageRelatesTo)
{
    // The styles relationship comes first, so the reader has to go by the type to find the
    // document.
    const auto related = [](const std::string& target, const std::string& rest = "") {
        return Relationships("_rels/.rels", Relationship(RelationshipType::Styles, "s", "/word/styles.xml") +
                                                Relationship(RelationshipType::OfficeDocument, "d", target, rest));
    };
    const std::string byDefault = Default("xml", ContentType::Document);
    // This Override lacks the leading slash and differs in case, yet it applies to /word/doc.xml:
    // its unknown type hides the Default, and no main part is left.
    const std::string untyped = "<Override PartName='word/Doc.xml' ContentType='application/x-unknown+xml'/>";
    const TestEntry main{"word/doc.xml", "<document/>"};
    TestEntry unreadable = related("word/doc.xml");
    // Damaged relationships count as none, so the result is bad input, unlike the read failure
    // that damaged content types give.
    unreadable.data[unreadable.data.size() / 2] ^= 1;
    TestEntry huge = related("word/doc.xml");
    // The directory claims 2 GiB for a few bytes of markup, and the outcome is the same as for
    // damaged data.
    huge.central.entry.uncompressedSize = uint32_t{1} << 31;
    const std::pair<std::vector<TestEntry>, std::u16string> cases[] = {
        {{Types(byDefault), related("word/doc.xml"), main}, u"/word/doc.xml"},
        {{Types(Default("XML", ContentType::Template)), related("./word/doc.xml"), main}, u"/word/doc.xml"},
        {{Types(byDefault + MainOverride), related("word/doc.xml"), main}, u"/x/main.xml"},
        {{Types(byDefault), main}, u""},
        {{Types(byDefault), related("word/doc.xml")}, u""},
        {{Types(byDefault), related("word/doc.xml", "TargetMode='External'"), main}, u""},
        {{Types(byDefault + Override("/word/doc.xml", ContentType::Styles)), related("word/doc.xml"), main}, u""},
        {{Types(byDefault + untyped), related("word/doc.xml"), main}, u""},
        {{Types(Default("xml", ContentType::Styles)), related("word/doc.xml"), main}, u""},
        {{Types(byDefault), unreadable, main}, u""},
        {{Types(byDefault), huge, main}, u""},
    };
    for (size_t index = 0; const auto& [entries, chosen] : cases) {
        const Bytes archive = BuildArchive(entries);
        const auto open = [bytes = ByteView(archive)] { return OpenedPackage(bytes).reader.MainPartName(); };
        if (chosen.empty())
            EXPECT_EQ(ResultOf(open), ResultCode::BadInput) << "case " << index;
        else
            EXPECT_EQ(open(), chosen) << "case " << index;
        ++index;
    }
}

TEST(OpcReading, AnExtensionMatchesExactlyBeforeItMatchesInAnyCase)
{
    // /a.Png finds the later Default by its exact spelling; /a.PNG matches neither exactly and
    // takes the first, png. In /a.b/png the dot belongs to the folder, so there is no extension.
    const OpenedPackage package(
        BuildArchive({Types(MainOverride + Default("png", ContentType::Png) + Default("Png", ContentType::Gif))}));
    EXPECT_EQ(package.reader.PartFormat(u"/a.Png"), ContentType::Gif);
    EXPECT_EQ(package.reader.PartFormat(u"/a.PNG"), ContentType::Png);
    EXPECT_EQ(package.reader.PartFormat(u"/a.b/png"), std::nullopt);
}

TEST(OpcReading, TheFirstOverrideOfAPartInAnyCaseTypesItBeforeTheDefaultOfItsExtension)
{
    // Neither Override spells /m/a.bin exactly, so the first one gives Png; /m/b.bin has none and
    // falls back to Wmf.
    const OpenedPackage package(
        BuildArchive({Types(MainOverride + Default("bin", ContentType::Wmf) + Override("/m/A.bin", ContentType::Png) +
                            Override("/m/a.BIN", ContentType::Gif))}));
    EXPECT_EQ(package.reader.PartFormat(u"/m/a.bin"), ContentType::Png);
    EXPECT_EQ(package.reader.PartFormat(u"/m/b.bin"), ContentType::Wmf);
}

TEST(OpcReading, RelationshipsLeadToPartNamesOrExternalTargets)
{
    // The first "up" has a bare type name instead of the image URI and is passed over, the second
    // gives /m/a.png as seen from /x/, and the third comes too late. The target NULL and the
    // lower-case mode "internal" lead to no target.
    OpenedPackage package(BuildArchive({
        Types(MainOverride + Default("RELS", ContentType::Relationships)),
        Relationships("_rels/.RELS", ""),
        Relationships("x/_rels/main.xml.RELS", "<Relationship Id='up' Type='image' Target='untyped'/>" +
                                                   Image("up", "../m/a.png") + Image("up", "second") +
                                                   Image("null", "NULL") + Image("odd", "a", "TargetMode='internal'") +
                                                   Image("out", "../a.png", "TargetMode='External'")),
    }));
    const auto target = [&](std::u16string_view id, TargetMode mode = TargetMode::Internal) {
        return package.reader.FindTarget(id, RelationshipType::Image, mode).value_or(u"none");
    };
    package.reader.ReadPartRelationships(u"/x/main.xml");
    EXPECT_EQ(target(u"up"), u"/m/a.png");
    EXPECT_EQ(target(u"out", TargetMode::External), u"../a.png");
    for (const auto* id : {u"null", u"odd", u"out"})
        EXPECT_EQ(target(id), u"none");
    package.reader.ReadPartRelationships(u"/x/header.xml");
    // Reading the relationships of a part that has none drops those read before.
    EXPECT_EQ(target(u"up"), u"none");
}

}  // namespace
}  // namespace kvdocx
