/*
 * Turns a ZIP archive into a map of parts keyed by name, and such a map into a new archive.
 * Reading starts at the back: DirectoryFinder looks for an end record and checks the central
 * directory it names, then Open follows each header to its local header and ReadEntry takes the
 * name and data there. Writing depends on AddPart, which keeps archiveSize_ and the counts within
 * the field widths, because Write narrows them without a check. Parts made from an archive view
 * its bytes, so the archive must outlive them.
 */
#include "package/zip_package.h"

#include "foundation/encodings.h"
#include "foundation/text.h"

namespace kvdocx {
namespace {

using Directory = std::vector<CentralDirectoryHeader>;

// The size is compared first because a ByteReader placed beyond the end throws.
bool HasSignature(ByteView archive, uint64_t offset, uint32_t signature)
{
    return offset + sizeof signature <= archive.size() && ByteReader(archive, offset).Read<uint32_t>() == signature;
}

// Looks backwards for an end record whose directory holds together.
class DirectoryFinder {
public:
    explicit DirectoryFinder(ByteView archive) : archive_(archive), entryBudget_(archive.size()) {}

    std::optional<Directory> Find()
    {
        if (archive_.size() <= sizeof(EndOfCentralDirectoryRecord))
            return std::nullopt;
        // Starts at the last offset where all 22 bytes of the record fit, so reading it cannot
        // throw. Offset 0 is left out because the directory must lie before its record. The
        // signature can also occur by chance in data or a comment, so a candidate that fails only
        // moves the search on.
        for (size_t end = archive_.size() - sizeof(EndOfCentralDirectoryRecord); end > 0; --end) {
            if (!HasSignature(archive_, end, EndOfCentralDirectoryRecord::Signature))
                continue;
            if (auto directory = ReadDirectory(end))
                return directory;
        }
        return std::nullopt;
    }

private:
    static uint64_t DirectoryEnd(const EndOfCentralDirectoryRecord& end)
    {
        // Widened before adding: in 32 bits 0xFFFFFFF0 + 0x20 would wrap to 0x10 and look like an
        // early end.
        return uint64_t{end.directoryOffset} + end.directorySize;
    }

    std::optional<Directory> ReadDirectory(size_t endOffset)
    {
        const auto end = ByteReader(archive_, endOffset).Read<EndOfCentralDirectoryRecord>();
        if (end.disk != 0 || end.directoryDisk != 0 || end.totalEntries == 0 || end.directorySize >= endOffset ||
            end.directoryOffset >= endOffset || DirectoryEnd(end) > endOffset)
            return std::nullopt;

        Directory directory;
        for (uint64_t offset = end.directoryOffset; directory.size() < end.totalEntries;) {
            // A signature record ends the list early, so the result can hold fewer headers than
            // totalEntries.
            if (HasSignature(archive_, offset, DigitalSignatureRecord))
                break;
            const auto header = ReadHeader(offset, end, endOffset);
            if (!header)
                return std::nullopt;
            directory.push_back(*header);
        }
        return directory;
    }

    // The header at the offset, which moves past it, when it lies within the directory and names a local header
    // outside it.
    std::optional<CentralDirectoryHeader> ReadHeader(uint64_t& offset, const EndOfCentralDirectoryRecord& end,
                                                     size_t endOffset)
    {
        const uint64_t directoryEnd = DirectoryEnd(end);
        if (entryBudget_ == 0 || offset + sizeof(CentralDirectoryHeader) > directoryEnd)
            return std::nullopt;
        // The budget is shared by all candidates of one search. A single sound directory cannot
        // use it up, as each header takes at least 46 bytes of the archive.
        --entryBudget_;
        const auto header = ByteReader(archive_, offset).Read<CentralDirectoryHeader>();
        // The name, extra field and comment are stepped over unread. Their lengths come from the
        // header itself, so the new offset is compared with the directory's end below.
        offset += sizeof header + header.entry.nameLength + header.entry.extraLength + header.commentLength;
        const uint32_t local = header.localHeaderOffset;
        if (header.signature != CentralDirectoryHeader::Signature || offset > directoryEnd || local >= endOffset ||
            (local >= end.directoryOffset && local <= directoryEnd) ||
            !HasSignature(archive_, local, LocalFileHeader::Signature))
            return std::nullopt;
        return header;
    }

    ByteView archive_;
    // Thousands of end records could all name one long directory that fails at its last entry.
    size_t entryBudget_;
};

std::string EntryName(std::u16string_view partName)
{
    return ToUtf8(partName.substr(partName.starts_with(u'/') ? 1 : 0));
}

}  // namespace

bool ZipPackage::Open(ByteView archive)
{
    const auto directory = DirectoryFinder(archive).Find();
    if (!directory)
        return false;
    // Local headers that overlap could make a small archive hold gigabytes of names.
    uint64_t namesSize = 0;
    for (const CentralDirectoryHeader& central : *directory) {
        ByteReader reader(archive, central.localHeaderOffset);
        // The finder has only proved that the 4-byte signature is there, not the other 26 bytes of
        // the header.
        if (!reader.Has(sizeof(LocalFileHeader)))
            return false;
        const auto local = reader.Read<LocalFileHeader>();
        namesSize += local.entry.nameLength;
        if (!reader.Has(local.entry.nameLength) || namesSize > archive.size())
            return false;
        ReadEntry(reader, central, local);
    }
    return true;
}

// The reader is a copy, so moving it here does not affect Open.
void ZipPackage::ReadEntry(ByteReader reader, const CentralDirectoryHeader& central, const LocalFileHeader& local)
{
    const std::string name(AsChars(reader.ReadBytes(local.entry.nameLength)));

    std::optional<ByteView> data;
    const uint32_t size = Part::StoredSize(central);
    // The extra field's length comes from the local header, since it may differ from the central
    // one. Checking the sum first means that neither step can throw; an entry that fails the check
    // is still listed, but without data.
    if (reader.Has(uint64_t{local.entry.extraLength} + size)) {
        reader.Skip(local.entry.extraLength);
        data = reader.ReadBytes(size);
    }
    parts_.try_emplace(name, central, local, data);
}

const Part* ZipPackage::GetPart(std::u16string_view name) const
{
    return FindIn(parts_, EntryName(name));
}

bool ZipPackage::AddPart(std::u16string_view partName, Part part)
{
    const std::string name = EntryName(partName);
    // The name is written twice, after the local header and after the central one.
    archiveSize_ +=
        sizeof(LocalFileHeader) + sizeof(CentralDirectoryHeader) + 2 * name.size() + part.StoredData().size();
    // These limits match the fields that Write fills: 16 bits for a name's length and for the
    // number of entries, 32 bits for offsets and sizes.
    if (name.empty() || name.size() > UINT16_MAX || parts_.size() == UINT16_MAX || archiveSize_ > UINT32_MAX)
        return false;
    return parts_.try_emplace(name, std::move(part)).second;
}

// One part "a.xml" with 10 stored bytes gives a local header, name and data of 30 + 5 + 10 = 45
// bytes, so the directory starts at 45. It takes 46 + 5 = 51 bytes, and the end record brings the
// total to 118, the same sum that AddPart reaches.
void ZipPackage::Write(ByteWriter& out) const
{
    Directory directory;
    for (const auto& [name, part] : parts_) {
        // Works on a copy of the part's header, because the name's length and the offset are known
        // only here.
        CentralDirectoryHeader& central = directory.emplace_back(part.Header());
        central.entry.nameLength = static_cast<uint16_t>(name.size());
        central.localHeaderOffset = static_cast<uint32_t>(out.Position());
        out.Write(LocalFileHeader{.entry = central.entry});
        out.WriteTable(name);
        out.WriteTable(part.StoredData());
    }

    EndOfCentralDirectoryRecord end;
    end.directoryOffset = static_cast<uint32_t>(out.Position());
    for (const auto& [name, part] : parts_) {
        // The map is walked in the same order as before, so the index pairs each header with its
        // own name.
        out.Write(directory[end.totalEntries++]);
        out.WriteTable(name);
    }
    end.entriesOnDisk = end.totalEntries;
    end.directorySize = static_cast<uint32_t>(out.Position() - end.directoryOffset);
    out.Write(end);
}

}  // namespace kvdocx
