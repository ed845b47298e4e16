/*
 * Builds an embedded object blob and checks that the reader finds the file in it with or without a
 * leading total size, and gives nothing when the stated file length is too large.
 */
#include "hostdata/embedded_object_blob.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kvdocx {
namespace {

const Bytes File{1, 2, 3};

TEST(EmbeddedObjectBlob, IsTakenInBothFormsButNeverBeyondItsEnd)
{
    constexpr size_t NativeLengthOffset = 38;
    const Bytes imported = BuildEmbeddedObjectBlob(File, 1, {});
    ASSERT_EQ(imported.size(), File.size() + 58);
    Bytes hosts = imported;
    // The host's form starts with the size of what follows: 61 bytes less 4 is 57, which fits the
    // first byte.
    hosts.front() = static_cast<uint8_t>(hosts.size() - sizeof(uint32_t));
    Bytes overlong = hosts;
    // Claims 56 bytes where 19 remain after the length field.
    overlong[NativeLengthOffset] = hosts.front() - 1;

    EmbeddedObjectReader reader;
    EXPECT_TRUE(reader.CheckEmbeddedObjectBlob(overlong).empty());
    EXPECT_TRUE(std::ranges::equal(reader.CheckEmbeddedObjectBlob(imported), File));
    EXPECT_TRUE(std::ranges::equal(reader.CheckEmbeddedObjectBlob(hosts), File));
}

}  // namespace
}  // namespace kvdocx
