/*
 * Writes packages with ExportPackage and checks them, mainly by reading the saved bytes back.
 * Parts and relationships are collected first, and Save turns them into one block of memory, which
 * ZipPackage opens and OpcReader interprets. The other tests cover a save that must fail and the
 * completion of external targets.
 */
#include "package/export_package.h"

#include "package/opc_reader.h"
#include "result_of.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

TEST(PackageWriting, PartsAndRelationshipsCanBeReadBack)
{
    ExportPackage package;
    // The reference is used again after another part has been added, so AddPart must not move the
    // parts it already holds.
    ExportPart& main = package.AddPart(u"/word/document.xml", ContentType::Document);
    main.document.CreateRootElement(NamespaceId::Wordprocessing, ElementToken::document);
    package.Root().AddRelationship({RelationshipType::OfficeDocument, main.name});
    package.AddPart(u"/word/media/a.png", ContentType::Png).TakeData({1, 2, 3});
    const uint32_t picture = main.AddRelationship({RelationshipType::Image, u"/word/media/a.png"});
    const uint32_t link = main.AddRelationship({RelationshipType::Hyperlink, u"http://h/a b&c", TargetMode::External});
    const GlobalOutput output = package.Save();

    // Declared ahead of the zip and the reader, the lock is released after both are gone.
    const platform::LockedGlobal archive(output.block.Handle());
    ZipPackage zip;
    ASSERT_TRUE(zip.Open(archive.Bytes()));
    SaxDispatcher sax;
    OpcReader reader(zip, sax);
    EXPECT_TRUE(zip.GetPart(u"_rels/.rels"));
    EXPECT_EQ(ExtractPart(*zip.GetPart(u"word/media/a.png")), Bytes({1, 2, 3}));
    EXPECT_FALSE(reader.FindPartOfType(ContentType::Png));
    // The relationships have to be read before FindTarget can look up an id.
    reader.ReadPartRelationships(reader.MainPartName());
    EXPECT_EQ(reader.FindTarget(FormatRelationshipId(picture), RelationshipType::Image, TargetMode::Internal),
              u"/word/media/a.png");
    // The space comes back as %20, while the ampersand survives its trip through the XML
    // unchanged.
    EXPECT_EQ(reader.FindTarget(FormatRelationshipId(link), RelationshipType::Hyperlink, TargetMode::External),
              u"http://h/a%20b&c");
}

TEST(PackageWriting, TwoPartsOfOneNameFailTheSave)
{
    ExportPackage package;
    package.AddPart(u"/a.png", ContentType::Png).TakeData({1});
    package.AddPart(u"/a.png", ContentType::Png).TakeData({2});
    // Adding the second part is accepted; the clash comes out when the package is saved.
    EXPECT_EQ(ResultOf([&] { package.Save(); }), ResultCode::WriteFailure);
}

TEST(PackageWriting, AnExternalTargetGetsASchemeOnlyWhenItLacksOne)
{
    EXPECT_EQ(MakeExternalUri(u"C:\\a"), u"file:///C:\\a");
    EXPECT_EQ(MakeExternalUri(u"example.org"), u"http://example.org");
    // A colon alone does not make a scheme: here it comes before a port, so http is still added.
    EXPECT_EQ(MakeExternalUri(u"host:8080/x"), u"http://host:8080/x");
    for (const auto* complete : {u"tel:+1555", u"a@b", u"..\\a", u"ftp://h"})
        EXPECT_EQ(MakeExternalUri(complete), complete);
}

}  // namespace
}  // namespace kvdocx
