/*
 * Builds the payloads that hold a picture file or a link to one, and reads them back whole and cut
 * short.
 */
#include "hostdata/object_payloads.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

const Bytes File{1, 2, 3};

Bytes Copy(ByteView bytes)
{
    return {bytes.begin(), bytes.end()};
}

TEST(ObjectPayloads, AMetafileGetsOnePlaceableHeader)
{
    constexpr size_t FileOffset = 26;
    const Bytes payload = BuildPicturePayload(ContentType::Wmf, File);
    // What follows the payload's first 26 bytes is a 22-byte header and the 3 bytes of the file.
    const Bytes placeable = Copy(ByteView(payload).subspan(FileOffset));
    EXPECT_EQ(placeable, Bytes({0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0,    0,    0, 192, 0, 192,
                                0,    96,   0,    0,    0, 0, 0, 0x71, 0x57, 1, 2,   3}));
    // A file that already has such a header goes in unchanged, without a second one.
    EXPECT_EQ(BuildPicturePayload(ContentType::Wmf, placeable), payload);
    EXPECT_EQ(Copy(ReadPicturePayload(payload)->file), File);
    EXPECT_FALSE(ReadPicturePayload(ByteView(payload).first(payload.size() - File.size())));
}

TEST(ObjectPayloads, ALinkFallsBackOnItsAnsiName)
{
    const Bytes payload = BuildLinkPayload(u"éЖ");
    // The Unicode name comes last, so cutting at 42 leaves the ANSI name, which has no Ж and shows
    // a question mark. At 25 bytes no usable name is left.
    ASSERT_EQ(payload.size(), 58U);
    EXPECT_EQ(ReadPicturePayload(payload)->link, u"éЖ");
    EXPECT_EQ(ReadPicturePayload(ByteView(payload).first(42))->link, u"é?");
    EXPECT_FALSE(ReadPicturePayload(ByteView(payload).first(25)));
    // A name of 32768 characters is too long and is replaced by the one for unknown formats.
    EXPECT_EQ(BuildLinkPayload(std::u16string(32768, u'Ж')), BuildLinkPayload(UnknownFormatName));
}

}  // namespace
}  // namespace kvdocx
