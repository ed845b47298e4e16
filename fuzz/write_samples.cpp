// write_samples FOLDER: writes the seeds that are always there, each as TARGET-NAME. Beside the document that uses
// every feature, they hold what only a host writes, and so no import can provide.
#include "support/block_builder.h"
#include "support/every_feature.h"
#include "support/ole_fixtures.h"

#include <filesystem>
#include <fstream>

namespace kvdocx::test {
namespace {

using namespace std::string_view_literals;

std::string StorageWithBitmap()
{
    // One pixel of 32 bits, so the four zero bytes are the whole of the pixel data.
    return StoragePresenting(PresentationFormat::Bitmap, BitmapHeader(1, 1, 32) + Pack(uint32_t{0}));
}

std::string BlockWithObjects()
{
    BlockBuilder block;
    block.InlineObject({.kind = HostObjectKind::OldPicture}, PictureData("bmp", "file"));
    block.InlineObject({.kind = HostObjectKind::OleObject}, OleData(StorageWithBitmap()));
    // The frame carries blocks of its own, so reading this sample has to descend into a document
    // nested in a page object.
    const std::string frame = FrameData({.blocks = {BlockBuilder(u"framed")}});
    return BuildDocument({.blocks = {block}, .pageObjects = {{{.width = 900, .height = 900}, frame}}});
}

std::string BlockWithFields()
{
    BlockBuilder block;
    block.Marker(HostMarkerKind::StoredInstruction, u"any thing", u"x");
    // The sv suffix keeps the length of the literal. Without it the view would end at the first
    // NUL and hold just FORMTEXT, with the parameters lost.
    block.Marker(HostMarkerKind::Field, u"FORMTEXT\0w:name \"a b\"\0w:maxLength 3\0"sv, u"x");
    block.Marker(HostMarkerKind::Field, u"FORMTEXT\0<w:helpText w:type=\"text\" w:val=\"&lt;&#65;\"/>\0"sv, u"x");
    return BuildDocument({.blocks = {block}});
}

std::string BlockWithNarrowText()
{
    BlockBuilder block(u"??");
    block.Edit([](BlockRecords& records) {
        // Code page 932 writes many characters in two bytes, so these four bytes can stand against
        // the two question marks of the block's text.
        records.narrowText = "\x93\xFA\x96{";
        records.codePage = {{.codePage = 932}};
    });
    return BuildDocument({.blocks = {block}});
}

std::string BlockWithNestedRows()
{
    BlockBuilder block;
    block.BeginRow().BeginCell().Row({u"a", u"b"}).EndCell().EndRow();
    block.Edit([](BlockRecords& records) {
        // Moves the last row record from the ordinary rows to the nested ones. It is copied before
        // pop_back destroys it.
        records.nestedRows = {records.rows.back()};
        records.rows.pop_back();
    });
    return BuildDocument({.blocks = {block}});
}

}  // namespace
}  // namespace kvdocx::test

int main(int argc, char** argv)
{
    using namespace kvdocx::test;
    Require(argc == 2, "usage: write_samples FOLDER");
    // The word before the first hyphen names the fuzz target that the seed is for.
    const std::pair<const char*, std::string> samples[] = {
        {"package-every-feature", EveryFeatureDocument().Build()},
        {"block-objects", BlockWithObjects()},
        {"block-fields", BlockWithFields()},
        {"block-narrow-text", BlockWithNarrowText()},
        {"block-nested-rows", BlockWithNestedRows()},
        {"storage-bitmap", StorageWithBitmap()},
    };
    std::filesystem::create_directories(argv[1]);
    // Binary mode keeps the bytes as they are; text mode would change line ends on some platforms.
    for (const auto& [name, bytes] : samples)
        std::ofstream(std::filesystem::path(argv[1]) / name, std::ios::binary) << bytes;
}
