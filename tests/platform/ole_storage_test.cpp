/*
 * Writes and reads compound files and checks that their content survives, that corrupt ones are
 * refused, and that program ids and metafiles are found in OLE storages. Some files are built as
 * entries of a CompoundFile and then written; others come as bytes from the fixtures and are
 * patched at offsets computed from their layout. The last test wraps an enhanced metafile in a
 * Windows metafile and takes it apart again.
 */
#include "platform/ole_storage.h"

#include "platform/metafile.h"
#include "platform/posix/compound_file.h"
#include "support/ole_fixtures.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <gtest/gtest.h>
#include <map>

namespace kvdocx::platform {
namespace {

using test::Pack;
using test::Patched;
using test::RectangleMetafile;
using test::SizeOf;
using test::compound_file::DirectoryEntry;
using test::compound_file::EndOfChain;
using test::compound_file::FatSector;
using test::compound_file::Header;
using test::compound_file::SectorSize;

// Where the parts of test::StorageWith lie: the header, the allocation table and the directory take a sector each.
constexpr size_t FatOffset = SectorSize;
constexpr size_t DirectoryOffset = 2 * SectorSize;
// Entry 0 of the directory is the root, so the stream's entry is the second.
constexpr size_t StreamEntryOffset = DirectoryOffset + sizeof(DirectoryEntry);
// Sector numbers leave out the header: the table is sector 0, the directory 1, and the stream
// starts in sector 2.
constexpr size_t StreamOffset = 3 * SectorSize;

// Where the allocation table gives the sector that follows this one.
constexpr size_t NextOf(uint32_t sector)
{
    return FatOffset + sector * sizeof(uint32_t);
}

uint32_t Add(CompoundFile& file, uint32_t parent, std::u16string name, std::string_view data,
             EntryType type = EntryType::Stream)
{
    const auto index = static_cast<uint32_t>(file.size());
    // The parent is reached by index, because push_back may move the entries and leave a kept
    // reference dangling.
    file[parent].children.push_back(index);
    file.push_back({std::move(name), type, {}, Bytes(data.begin(), data.end())});
    return index;
}

CompoundFile EmptyFile()
{
    return {{u"Root Entry", EntryType::Root}};
}

// The class id and the data of every entry, by its path.
auto Contents(const CompoundFile& file)
{
    std::map<std::u16string, std::string> contents;
    // Paths pass from parent to child as the loop goes, so an entry must come after its parent, as
    // Add ensures. The map makes the comparison independent of the entries' order.
    std::vector<std::u16string> paths(file.size());
    for (size_t index = 0; index < file.size(); ++index) {
        contents[paths[index]] = Pack(file[index].attributes, file[index].data);
        for (const uint32_t child : file[index].children)
            paths[child] = paths[index] + u"/" + file[child].name;
    }
    return contents;
}

TEST(CompoundFile, WritingKeepsEveryStorageStreamAndClassId)
{
    CompoundFile file = EmptyFile();
    const uint32_t inner = Add(file, 0, u"Inner", "", EntryType::Storage);
    file[0].attributes.classId = {1, 2, 3};
    file[inner].attributes.classId = {4, 5, 6};
    // The last size needs two sectors of DIFAT.
    char16_t letter = u'a';
    // The sizes lie around the mini sector of 64 bytes and the limit of 4096, below which a stream
    // goes into the mini stream. 16 MiB take 32,768 sectors of 512 bytes and so 256 table sectors;
    // the header lists 109, and the other 147 exceed the 127 that one DIFAT sector lists.
    for (const size_t size : {0, 1, 64, 65, 4095, 4096, 4097, 16 << 20}) {
        std::string data(size, '\0');
        // The pattern repeats after 251 bytes, out of step with the sectors, and starts at another
        // value for each size, so mixed-up sectors show.
        std::ranges::generate(data, [count = size]() mutable { return static_cast<char>(++count % 251); });
        Add(file, size % 2 == 0 ? 0 : inner, std::u16string(31, letter++), data);
    }
    EXPECT_TRUE(Contents(ReadCompoundFile(WriteCompoundFile(file)).value()) == Contents(file));
}

TEST(CompoundFile, StoragesMayNestToAnyDepth)
{
    CompoundFile file = EmptyFile();
    for (uint32_t parent = 0; parent < 100'000;)
        parent = Add(file, parent, u"s", "", EntryType::Storage);
    // The entries are counted, not compared by Contents, whose paths grow by two characters a
    // level and would add up to about 10^10 characters.
    EXPECT_EQ(ReadCompoundFile(WriteCompoundFile(file)).value().size(), file.size());
}

TEST(CompoundFile, Version4IsRead)
{
    const std::string small = test::StorageWith(u"Contents", "data");
    // The version, the byte order and sectors of 4096 bytes.
    constexpr size_t LargeSectorSize = 4096;
    std::string file = Patched(small.substr(0, FatOffset), offsetof(Header, majorVersion),
                               std::array<uint16_t, 3>{4, Header().byteOrder, std::countr_zero(LargeSectorSize)});
    // The parts keep the sector numbers 0, 1 and 2, so the copied header and directory still point
    // to them. Filling the file up to a multiple of 4096 before each part puts it at the start of
    // its sector.
    for (const std::string& sector : {Pack(FatSector, EndOfChain, EndOfChain),
                                      small.substr(DirectoryOffset, SectorSize), small.substr(StreamOffset)}) {
        file.resize((file.size() + LargeSectorSize - 1) / LargeSectorSize * LargeSectorSize);
        file += sector;
    }
    EXPECT_EQ(Contents(ReadCompoundFile(AsBytes(file)).value()), Contents(ReadCompoundFile(AsBytes(small)).value()));
}

TEST(CompoundFile, CorruptionIsRefused)
{
    const std::string sound = test::StorageWith(u"Contents", "data");
    // Sector 1 following itself loops the directory, and sector 3 leading back to 2 loops the
    // stream; -2 marks the end of a chain. Entry 1 is the stream itself. A size of 10 is below
    // 4096, so the data is looked for in the mini stream, which this file lacks.
    const std::pair<const char*, std::string> cases[] = {
        {"sector shift", Patched(sound, offsetof(Header, sectorShift), uint16_t{40})},
        {"endless FAT",
         Patched(Patched(sound, offsetof(Header, fatSectors), -1), offsetof(Header, firstDifatSector), 2)},
        {"cycle in the directory's chain", Patched(sound, NextOf(1), 1)},
        {"cycle in a stream", Patched(sound, NextOf(3), 2)},
        {"chain that ends early", Patched(sound, NextOf(3), -2)},
        {"entry that is its own sibling", Patched(sound, StreamEntryOffset + offsetof(DirectoryEntry, left), 1)},
        {"root as a sibling", Patched(sound, StreamEntryOffset + offsetof(DirectoryEntry, right), 0)},
        {"stream longer than the file", Patched(sound, StreamEntryOffset + offsetof(DirectoryEntry, size), INT32_MAX)},
        {"missing mini stream", Patched(sound, StreamEntryOffset + offsetof(DirectoryEntry, size), 10)},
        {"truncated", sound.substr(0, sound.size() - 1)},
    };
    for (const auto& [name, file] : cases)
        EXPECT_FALSE(ReadCompoundFile(AsBytes(file))) << name;
}

TEST(OleStorage, TheProgIdComesFromTheClassStream)
{
    const auto progId = [](const std::string& fields) {
        CompoundFile file = EmptyFile();
        Add(file, 0, u"\1CompObj", std::string(28, '\0') + fields);
        return LoadStoredObject(WriteCompoundFile(file)).value().progId;
    };
    // The length counts the ending zero, so Chart has the length 6. A length of -1 announces a
    // clipboard format given by number, whose 4 bytes are skipped, and a length beyond the stream
    // leaves the program id empty.
    const auto text = [](const std::string& value) { return Pack(SizeOf(value) + 1, value, '\0'); };
    EXPECT_EQ(progId(text("Chart") + text("Format") + text("Chart.1")), u"Chart.1");
    EXPECT_EQ(progId(text("Chart") + Pack(-1, 3) + text("Chart.2")), u"Chart.2");
    EXPECT_EQ(progId(text("Chart") + Pack(0, INT32_MAX)), u"");
}

TEST(OleStorage, TheFirstSoundMetafileOfTheContentCountsAndCachingPutsOneFirst)
{
    using test::PresentationStream;
    constexpr auto Metafile = test::PresentationFormat::Metafile;
    // Its first record claims no size.
    const std::string unsound = Patched(RectangleMetafile(0, 0), sizeof(test::windows_metafile::Header), 0);
    // The entries are added from last to first, so the number in the name decides, whatever its
    // case. 000 is unsound and 001 shows an icon, so 002 gives the metafile.
    CompoundFile file = EmptyFile();
    Add(file, 0, u"\2OlePres003", PresentationStream(Metafile, RectangleMetafile(3, 3)));
    Add(file, 0, u"\2OlePres002", PresentationStream(Metafile, RectangleMetafile(2, 2)));
    Add(file, 0, u"\2OlePres001", PresentationStream(Metafile, RectangleMetafile(1, 1), test::Aspect::Icon));
    Add(file, 0, u"\2OLEPRES000", PresentationStream(Metafile, unsound));
    const Bytes storage = WriteCompoundFile(file);
    EXPECT_EQ(AsChars(LoadStoredObject(storage).value().metafile), RectangleMetafile(2, 2));

    const Bytes rebuilt = CachePresentation(storage, {AsBytes(RectangleMetafile(9, 9)), 1, 1}).value();
    EXPECT_EQ(AsChars(LoadStoredObject(rebuilt).value().metafile), RectangleMetafile(9, 9));
    // The count of entries stays the same, so the new presentation doesn't come on top of the old
    // ones.
    EXPECT_EQ(ReadCompoundFile(rebuilt).value().size(), file.size());
}

TEST(Metafile, AnEnhancedMetafileTravelsWholeInComments)
{
    // The header: its type and size, the bounds, the frame, the signature, the version and the size of the whole.
    std::string emf = Pack(1, 88, std::array{0, 0, 9, 9}, std::array{0, 0, 40000, 10000}, 0x464D4520, 0x10000, 20000);
    emf.resize(20000, 'e');
    const Bytes metafile = RenderEmfToMetafile(AsBytes(emf));
    ASSERT_TRUE(IsMetafile(metafile));

    namespace wmf = test::windows_metafile;
    // A comment record's function, escape and fields before its piece of the enhanced metafile.
    constexpr size_t CommentHeaderSize = 40;
    std::string carried;
    // A record's size counts 16-bit words and includes its own 4 bytes, which are read already.
    // The comments must follow the header directly, since the loop takes whatever record comes
    // next for one.
    for (test::Cursor records(AsChars(metafile), sizeof(wmf::Header)); carried.size() < emf.size();)
        carried +=
            records.Take(records.Read<uint32_t>() * sizeof(uint16_t) - sizeof(uint32_t)).substr(CommentHeaderSize);
    EXPECT_EQ(carried, emf);
    const uint32_t endWords = wmf::RecordHeaderSize / sizeof(uint16_t);
    // The frame is 40000 by 10000. The width is beyond the 32,767 that a signed 16-bit field
    // holds, so half of each is written, height first.
    EXPECT_TRUE(
        AsChars(metafile).ends_with(Pack(wmf::SetWindowExt, int16_t{5000}, int16_t{20000}, endWords, wmf::End)));

    uint16_t sum = 0;
    for (ByteReader words(metafile); words.Has(1);)
        sum += words.Read<uint16_t>();
    EXPECT_EQ(sum, 0);

    // The header claims 20000 bytes; with one byte less the result is empty.
    EXPECT_TRUE(RenderEmfToMetafile(AsBytes(emf).first(19999)).empty());
}

}  // namespace
}  // namespace kvdocx::platform
