/*
 * Builds archives with unusual, damaged or contradictory records and checks what the ZIP reader
 * makes of them. Open refuses an archive whose structure can't be used, while damage to a single
 * entry shows up when its data is extracted. Tests that need the reason call GetData; the others
 * use Extract, which gives the content or a fixed word for failure.
 */
#include "package/zip_package.h"

#include "package/test_archive.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

// An absent part and one that fails to extract give the same word, so no entry may have it as
// content. An empty entry gives an empty string.
std::string Extract(const ZipPackage& package, std::u16string_view name)
{
    Bytes data;
    const Part* part = package.GetPart(name);
    return part && part->GetData(data) == ZipResult::ZipOk ? std::string(AsChars(data)) : "missing";
}

TEST(ZipArchive, OpensWithACommentDescriptorsStoredEntriesAndDuplicates)
{
    TestEntry described("described", "late sizes");
    described.local.entry = {.flags = ZipEntryFields::HasDataDescriptor,
                             .nameLength = described.local.entry.nameLength};
    // The descriptor holds zeros, and the local header no longer gives the CRC and sizes, so the
    // reader must take them from the central directory.
    described.data += "PK\7\b" + std::string(12, '\0');
    described.central.entry.versionNeeded |= 0x300;  // written on Unix
    TestEntry stored("dir/é", "plain");
    stored.data = "plain";
    stored.central.entry.versionNeeded = ZipVersion10;
    // The local header keeps the compressed method; the content still comes out because the
    // central directory decides.
    stored.central.entry.method = ZipMethod::Stored;
    stored.central.entry.compressedSize = stored.central.entry.uncompressedSize;
    // Searched from the end, the archive shows the comment's signature before that of the real
    // record. Of two entries with the same name, the first counts.
    const Bytes archive = BuildArchive({{"twice", "first"}, described, stored, {"twice", "second"}, {"empty", ""}},
                                       "PK\5\6 starts this comment, which is as long as an end record");

    ZipPackage package;
    ASSERT_TRUE(package.Open(archive));
    EXPECT_EQ(Extract(package, u"/twice"), "first");
    EXPECT_EQ(Extract(package, u"described"), "late sizes");
    EXPECT_EQ(Extract(package, u"dir/é"), "plain");
    EXPECT_EQ(Extract(package, u"empty"), "");
    EXPECT_EQ(Extract(package, u"Twice"), "missing");
}

TEST(ZipArchive, ADamagedEntryFailsByItself)
{
    using enum ZipResult;
    // Damage in either header can spoil an entry. A wrong local size is reported as a CRC mismatch
    // although the data is intact. With the central size one less, 7 bytes inflate where 6 are
    // expected, which is a stream error.
    const std::pair<void (*)(TestEntry&), ZipResult> cases[] = {
        {[](TestEntry& e) { e.local.entry.crc ^= 1; }, ZipCrcMismatch},
        {[](TestEntry& e) { e.central.entry.versionNeeded = ZipVersion10; }, ZipUnsupported},
        {[](TestEntry& e) { e.local.entry.uncompressedSize += 1; }, ZipCrcMismatch},
        {[](TestEntry& e) { e.central.entry.method = ZipMethod::Stored; }, ZipCrcMismatch},
        {[](TestEntry& e) { e.central.entry.uncompressedSize -= 1; }, ZipStreamError},
        {[](TestEntry& e) { e.central.entry.compressedSize -= 1; }, ZipStreamError},
        {[](TestEntry& e) { e.central.entry.uncompressedSize = UINT32_MAX; }, ZipStreamError},
        {[](TestEntry& e) { e.central.entry.compressedSize = UINT32_MAX; }, ZipStreamError},
        {[](TestEntry& e) { e.local.entry.extraLength = UINT16_MAX; }, ZipStreamError},
    };
    for (const auto& [damage, result] : cases) {
        TestEntry entry("damaged", "content");
        damage(entry);
        const Bytes archive = BuildArchive({entry, {"sound", "content"}});
        ZipPackage package;
        ASSERT_TRUE(package.Open(archive));
        Bytes data;
        EXPECT_EQ(package.GetPart(u"damaged")->GetData(data), result);
        EXPECT_EQ(Extract(package, u"sound"), "content");
    }
}

// What the reader accepts is what the sizes and CRC of the headers allow, not that they agree.
TEST(ZipArchive, ExtractsWhatTheHeadersAllow)
{
    const std::pair<void (*)(TestEntry&), std::string_view> cases[] = {
        {[](TestEntry& e) {
             e.data = "content and more";
             e.central.entry.method = ZipMethod::Stored;
             e.central.entry.uncompressedSize = 7;
             e.central.entry.compressedSize = 16;
         },
         "content"},
        {[](TestEntry& e) { e.local.entry.crc = e.local.entry.uncompressedSize = e.local.entry.compressedSize = 0; },
         "content"},
        {[](TestEntry& e) {
             // Two bytes too many fail here, where the local header leaves its CRC to a
             // descriptor; the next row, without that flag, pads the same surplus with zeros.
             e.local.entry.flags = ZipEntryFields::HasDataDescriptor;
             e.local.entry.crc = 0;
             e.central.entry.uncompressedSize += 2;
         },
         "missing"},
        {[](TestEntry& e) { e.central.entry.uncompressedSize += 2; }, std::string_view("content\0\0", 9)},
    };
    for (const auto& [change, content] : cases) {
        TestEntry entry("changed", "content");
        change(entry);
        const Bytes archive = BuildArchive({entry});
        ZipPackage package;
        ASSERT_TRUE(package.Open(archive));
        EXPECT_EQ(Extract(package, u"changed"), content);
    }
}

TEST(ZipArchive, AStoredEntryReadsNothingBeyondTheArchive)
{
    TestEntry entry("stored", "");
    entry.data = "content";
    entry.central.entry.method = ZipMethod::Stored;
    // The archive has 117 bytes: 30 + 6 + 7 for the local part, 46 + 6 for the directory and 22
    // for the end record. Copying 1000 would run past its end.
    entry.central.entry.uncompressedSize = 1000;
    entry.central.entry.compressedSize = 7;
    const Bytes archive = BuildArchive({entry});
    ZipPackage package;
    ASSERT_TRUE(package.Open(archive));
    Bytes data;
    EXPECT_EQ(package.GetPart(u"stored")->GetData(data), ZipResult::ZipStreamError);
}

TEST(ZipArchive, NoPrefixOpensAndNoChangedByteGivesOtherContent)
{
    const Bytes archive = BuildArchive({{"a", "content"}, {"b", "other"}});
    for (size_t i = 0; i < archive.size(); ++i) {
        EXPECT_FALSE(ZipPackage().Open(Bytes(archive.data(), archive.data() + i))) << i;
        Bytes changed = archive;
        changed[i] ^= 0xFF;
        ZipPackage package;
        package.Open(changed);
        // A larger uncompressed size only pads the content with zeros.
        std::string content = Extract(package, u"a");
        // Without a zero, find gives npos, for which erase would throw; min turns it into the
        // size, and nothing is erased.
        content.erase(std::min(content.find('\0'), content.size()));
        EXPECT_TRUE(content == "content" || content == "missing") << i;
    }
}

TEST(ZipArchive, RefusesNamesThatOverlapBeyondItsSize)
{
    TestEntry entry("a", "");
    // The local headers claim 100 names of 1000 bytes, far more than the archive holds, while the
    // directory still gives the length 1.
    entry.local.entry.nameLength = 1000;
    EXPECT_FALSE(ZipPackage().Open(BuildArchive(std::vector(100, entry))));
}

TEST(ZipArchive, TakesNoMoreEntriesThanItCanCount)
{
    ZipPackage package;
    // The name splits i into two code units of at most 0xFF, so it is unique and forms no
    // surrogate. The 65,535 entries fill a 16-bit count, and i stops before it could wrap.
    for (char16_t i = 0; i < UINT16_MAX; ++i)
        ASSERT_TRUE(package.AddPart(std::u16string{u'n', char16_t(i >> 8), char16_t(i & 0xFF)}, {}));
    EXPECT_FALSE(package.AddPart(u"one more", {}));
}

}  // namespace
}  // namespace kvdocx
