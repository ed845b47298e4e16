#include "platform/posix/compound_file_records.h"

#include <algorithm>
#include <stdexcept>

namespace kvdocx::platform {
namespace {

// Reading throws std::out_of_range for every kind of corruption.
void Require(bool sound)
{
    if (!sound)
        ThrowBeyondEnd();
}

template <typename Record>
std::vector<Record> AsTable(ByteView bytes)
{
    return ByteReader(bytes).ReadTable<Record>(static_cast<uint32_t>(bytes.size() / sizeof(Record)));
}

// Hands out each sector once. That refuses cycles and shared sectors, and bounds all reading by the file's size.
class Sectors {
public:
    Sectors() = default;
    Sectors(ByteView bytes, uint16_t shift) : bytes_(bytes), size_(1u << shift), taken_(bytes.size() / size_ + 1) {}

    void AddLinks(ByteView table)
    {
        for (ByteReader reader(table); reader.Has(sizeof(uint32_t));)
            next_.push_back(reader.Read<uint32_t>());
    }

    ByteView Take(uint32_t sector) { return Take(sector, size_); }

    Bytes ReadChain(uint32_t sector)
    {
        Bytes data;
        for (; sector < SectorMark::EndOfChain; sector = next_.at(sector))
            Append(data, Take(sector));
        return data;
    }

    // The file may end with the stream's last byte, in the middle of a sector.
    Bytes ReadStream(uint32_t sector, uint32_t length)
    {
        Require(length <= bytes_.size());
        Bytes data;
        data.reserve(length);
        for (; data.size() < length; sector = next_.at(sector))
            Append(data, Take(sector, std::min<size_t>(size_, length - data.size())));
        return data;
    }

private:
    static void Append(Bytes& data, ByteView more) { data.insert(data.end(), more.begin(), more.end()); }

    ByteView Take(uint32_t sector, size_t length)
    {
        Require(!taken_.at(sector));
        taken_[sector] = true;
        return ByteReader(bytes_, uint64_t{sector} * size_).ReadBytes(length);
    }

    ByteView bytes_;
    uint32_t size_ = 0;
    std::vector<bool> taken_;
    std::vector<uint32_t> next_;
};

CompoundHeader ReadHeader(ByteView bytes)
{
    const auto header = ByteReader(bytes).Read<CompoundHeader>();
    const CompoundHeader expected;
    Require(header.signature == expected.signature && header.byteOrder == expected.byteOrder);
    Require(header.sectorShift == Version3SectorShift || header.sectorShift == Version4SectorShift);
    Require(header.miniSectorShift == MiniSectorShift && header.miniStreamCutoff == MiniStreamCutoff);
    return header;
}

class CompoundFileReader {
public:
    // The header fills the room of a sector, and sector 0 follows it.
    explicit CompoundFileReader(ByteView bytes)
        : header_(ReadHeader(bytes)), sectors_(ByteReader(bytes, 1u << header_.sectorShift).Rest(), header_.sectorShift)
    {
        ReadFat(ByteReader(bytes, sizeof header_).ReadTable<uint32_t>(HeaderDifatLength));
        directory_ = AsTable<DirectoryEntry>(sectors_.ReadChain(header_.firstDirectorySector));
        Require(directory_.at(0).type == EntryType::Root);
        miniStream_ = ReadStream(sectors_, directory_.front());
        miniSectors_ = Sectors(miniStream_, MiniSectorShift);
        miniSectors_.AddLinks(sectors_.ReadChain(header_.firstMiniFatSector));
    }

    CompoundFile ReadEntries()
    {
        struct Link {
            uint32_t entry;
            size_t parent;
        };
        CompoundFile file{ReadEntry(directory_.front())};
        std::vector<Link> pending{{directory_.front().child, 0}};
        while (!pending.empty()) {
            const Link link = pending.back();
            pending.pop_back();
            if (link.entry == NoEntry)
                continue;
            const DirectoryEntry stored = TakeEntry(link.entry);
            pending.insert(pending.end(), {{stored.left, link.parent}, {stored.right, link.parent}});
            if (stored.type == EntryType::Storage)
                pending.push_back({stored.child, file.size()});
            file[link.parent].children.push_back(static_cast<uint32_t>(file.size()));
            file.push_back(ReadEntry(stored));
        }
        return file;
    }

private:
    void ReadFat(std::vector<uint32_t> difat)
    {
        // Each further sector of the DIFAT ends with the number of the next.
        for (uint32_t sector = header_.firstDifatSector; difat.size() < header_.fatSectorCount;) {
            const std::vector<uint32_t> more = AsTable<uint32_t>(sectors_.Take(sector));
            difat.insert(difat.end(), more.begin(), more.end() - 1);
            sector = more.back();
        }
        difat.resize(header_.fatSectorCount);
        for (const uint32_t sector : difat)
            sectors_.AddLinks(sectors_.Take(sector));
    }

    // An entry that is reached a second time is found unused.
    DirectoryEntry TakeEntry(uint32_t index)
    {
        const DirectoryEntry stored = directory_.at(index);
        Require(stored.type == EntryType::Storage || stored.type == EntryType::Stream);
        directory_[index].type = EntryType::Unused;
        return stored;
    }

    CompoundEntry ReadEntry(const DirectoryEntry& stored)
    {
        const size_t nameSize =
            std::min<size_t>(size_t{stored.nameSize}, DirectoryEntry::LongestName * sizeof(char16_t));
        CompoundEntry entry{ByteReader(stored.name).ReadStringField(nameSize), stored.type, stored.attributes};
        if (stored.type == EntryType::Stream)
            entry.data = ReadStream(stored.size < MiniStreamCutoff ? miniSectors_ : sectors_, stored);
        return entry;
    }

    Bytes ReadStream(Sectors& sectors, const DirectoryEntry& stored) const
    {
        Require(header_.sectorShift == Version3SectorShift || stored.sizeHigh == 0);
        return sectors.ReadStream(stored.firstSector, stored.size);
    }

    CompoundHeader header_;
    Sectors sectors_;
    std::vector<DirectoryEntry> directory_;
    Bytes miniStream_;
    Sectors miniSectors_;
};

}  // namespace

std::optional<CompoundFile> ReadCompoundFile(ByteView bytes)
{
    try {
        return CompoundFileReader(bytes).ReadEntries();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace kvdocx::platform
