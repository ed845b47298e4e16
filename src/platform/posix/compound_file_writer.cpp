#include "platform/byte_writer.h"
#include "platform/code_page.h"
#include "platform/posix/compound_file_records.h"

#include <algorithm>

namespace kvdocx::platform {
namespace {

constexpr size_t SectorSize = size_t{1} << Version3SectorShift;
constexpr size_t MiniSectorSize = size_t{1} << MiniSectorShift;
constexpr size_t LinksPerSector = SectorSize / sizeof(uint32_t);
constexpr size_t DifatLinksPerSector = LinksPerSector - 1;

uint32_t UnitsFor(size_t size, size_t unit)
{
    return static_cast<uint32_t>((size + unit - 1) / unit);
}

uint32_t DifatSectorsFor(size_t fatSectors)
{
    return UnitsFor(fatSectors - std::min(fatSectors, HeaderDifatLength), DifatLinksPerSector);
}

// The bytes of a table that is filled up to whole sectors.
template <typename Record>
Bytes AsSectors(std::vector<Record> table, Record filler)
{
    constexpr size_t PerSector = SectorSize / sizeof(Record);
    table.resize(UnitsFor(table.size(), PerSector) * PerSector, filler);
    return BuildBytes([&](ByteWriter& out) { out.WriteTable(table); });
}

// Lays chains end to end, each in consecutive sectors. The data must outlive it.
class Chains {
public:
    explicit Chains(size_t sectorSize) : sectorSize_(sectorSize) {}

    const std::vector<uint32_t>& Links() const { return next_; }

    // Returns the first sector.
    uint32_t Add(ByteView data)
    {
        if (data.empty())
            return SectorMark::EndOfChain;
        const auto first = static_cast<uint32_t>(next_.size());
        for (uint32_t count = UnitsFor(data.size(), sectorSize_), i = 1; i < count; ++i)
            next_.push_back(first + i);
        next_.push_back(SectorMark::EndOfChain);
        chains_.push_back(data);
        return first;
    }

    void Write(ByteWriter& out) const
    {
        for (const ByteView data : chains_) {
            out.WriteTable(data);
            out.WriteZeros(UnitsFor(data.size(), sectorSize_) * sectorSize_ - data.size());
        }
    }

private:
    size_t sectorSize_;
    std::vector<uint32_t> next_;
    std::vector<ByteView> chains_;
};

DirectoryEntry DescribeEntry(const CompoundEntry& entry)
{
    DirectoryEntry stored{.type = entry.type, .colour = EntryColour::Black, .attributes = entry.attributes};
    ByteWriter name(stored.name);
    name.WriteString(entry.name);
    stored.nameSize = static_cast<uint16_t>(name.Position());
    stored.size = static_cast<uint32_t>(entry.data.size());
    return stored;
}

// Makes a balanced tree of sorted entries and returns its top. Its full levels are black, and what hangs below is red.
uint32_t LinkSiblings(std::vector<DirectoryEntry>& directory, std::span<const uint32_t> siblings, size_t blackLevels)
{
    if (siblings.empty())
        return NoEntry;
    const size_t middle = siblings.size() / 2;
    DirectoryEntry& top = directory[siblings[middle]];
    top.colour = blackLevels > 0 ? EntryColour::Black : EntryColour::Red;
    top.left = LinkSiblings(directory, siblings.first(middle), blackLevels - 1);
    top.right = LinkSiblings(directory, siblings.subspan(middle + 1), blackLevels - 1);
    return siblings[middle];
}

std::vector<DirectoryEntry> BuildDirectory(const CompoundFile& file)
{
    std::vector<DirectoryEntry> directory(file.size());
    std::ranges::transform(file, directory.begin(), DescribeEntry);
    for (size_t index = 0; index < file.size(); ++index) {
        std::vector<uint32_t> children = file[index].children;
        std::ranges::sort(children, [&](uint32_t left, uint32_t right) {
            return std::is_lt(CompareEntryNames(file[left].name, file[right].name));
        });
        directory[index].child = LinkSiblings(directory, children, std::bit_width(children.size() + 1) - 1);
    }
    return directory;
}

// The FAT and the DIFAT follow the chains, and the FAT has to cover their sectors too.
void PlaceTables(CompoundHeader& header, size_t chainSectors)
{
    while (header.fatSectorCount * LinksPerSector < chainSectors + header.fatSectorCount + header.difatSectorCount)
        header.difatSectorCount = DifatSectorsFor(++header.fatSectorCount);
    if (header.difatSectorCount > 0)
        header.firstDifatSector = static_cast<uint32_t>(chainSectors + header.fatSectorCount);
}

Bytes BuildFat(const CompoundHeader& header, std::vector<uint32_t> links)
{
    links.resize(links.size() + header.fatSectorCount, SectorMark::Fat);
    links.resize(links.size() + header.difatSectorCount, SectorMark::Difat);
    return AsSectors(std::move(links), SectorMark::Free);
}

// Writes a stretch of the list of the FAT's sectors.
void WriteDifat(ByteWriter& out, const CompoundHeader& header, size_t firstFatSector, size_t start, size_t length)
{
    for (size_t index = start; index < start + length; ++index)
        out.Write(index < header.fatSectorCount ? static_cast<uint32_t>(firstFatSector + index) : SectorMark::Free);
}

Bytes Assemble(CompoundHeader header, const Chains& chains)
{
    const size_t firstFatSector = chains.Links().size();
    PlaceTables(header, firstFatSector);
    const Bytes fat = BuildFat(header, chains.Links());
    return BuildBytes([&](ByteWriter& out) {
        out.Write(header);
        WriteDifat(out, header, firstFatSector, 0, HeaderDifatLength);
        chains.Write(out);
        out.WriteTable(fat);
        for (uint32_t i = 0; i < header.difatSectorCount; ++i) {
            WriteDifat(out, header, firstFatSector, HeaderDifatLength + i * DifatLinksPerSector, DifatLinksPerSector);
            out.Write(i + 1 < header.difatSectorCount ? header.firstDifatSector + i + 1 : SectorMark::EndOfChain);
        }
    });
}

}  // namespace

std::strong_ordering CompareEntryNames(std::u16string_view left, std::u16string_view right)
{
    if (left.size() != right.size())
        return left.size() <=> right.size();
    return std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(),
                                                  [](char16_t a, char16_t b) { return UpperCase(a) <=> UpperCase(b); });
}

Bytes WriteCompoundFile(const CompoundFile& file)
{
    std::vector<DirectoryEntry> directory = BuildDirectory(file);
    Chains chains(SectorSize);
    Chains miniChains(MiniSectorSize);
    for (size_t index = 0; index < file.size(); ++index) {
        if (const Bytes& data = file[index].data; file[index].type == EntryType::Stream)
            directory[index].firstSector = (data.size() < MiniStreamCutoff ? miniChains : chains).Add(data);
    }

    const Bytes miniStream = BuildBytes([&](ByteWriter& out) { miniChains.Write(out); });
    directory.front().firstSector = chains.Add(miniStream);
    directory.front().size = static_cast<uint32_t>(miniStream.size());

    const Bytes miniFat = AsSectors(miniChains.Links(), SectorMark::Free);
    const Bytes entries = AsSectors(std::move(directory), DirectoryEntry());
    CompoundHeader header;
    header.firstMiniFatSector = chains.Add(miniFat);
    header.miniFatSectorCount = UnitsFor(miniFat.size(), SectorSize);
    header.firstDirectorySector = chains.Add(entries);
    return Assemble(header, chains);
}

}  // namespace kvdocx::platform
