// A ZIP archive in memory: one disk, no encryption, no ZIP64.
#pragma once

#include "package/part.h"
#include "platform/byte_writer.h"

#include <map>

namespace kvdocx {

class ZipPackage {
public:
    // The parts borrow from the archive. Of two entries with one name the first counts.
    bool Open(ByteView archive);
    // Names are case-sensitive; one leading slash is ignored.
    const Part* GetPart(std::u16string_view name) const;

    // False when the name is taken or the archive cannot hold the entry.
    bool AddPart(std::u16string_view name, Part part);
    void Write(ByteWriter& out) const;

private:
    // The reader stands at the entry's name.
    void ReadEntry(ByteReader reader, const CentralDirectoryHeader& central, const LocalFileHeader& local);

    std::map<std::string, Part> parts_;  // by UTF-8 name, the order in which they are written
    uint64_t archiveSize_ = sizeof(EndOfCentralDirectoryRecord);
};

}  // namespace kvdocx
