// Builds ZIP archives record by record, so that a test can damage any field.
#pragma once

#include "package/zip_package.h"

namespace kvdocx {

// An entry starts out consistent, with its data and header taken from Part. Tests change fields
// afterwards, and nothing else is brought into line with such a change.
struct TestEntry {
    TestEntry(std::string entryName, std::string_view content) : name(std::move(entryName))
    {
        Part part;
        part.SetData(AsBytes(content));
        data = AsChars(part.StoredData());
        central = part.Header();
        central.entry.nameLength = static_cast<uint16_t>(name.size());
        // The copy comes after the name length is set, so that both headers carry it.
        local.entry = central.entry;
    }

    std::string name;
    std::string data;
    LocalFileHeader local;
    CentralDirectoryHeader central;
};

inline Bytes BuildArchive(std::vector<TestEntry> entries, std::string_view comment = {})
{
    return BuildBytes([&](ByteWriter& out) {
        for (TestEntry& entry : entries) {
            // The position is that of the local header about to be written, so it must be taken
            // before the write.
            entry.central.localHeaderOffset = static_cast<uint32_t>(out.Position());
            out.Write(entry.local);
            // Name and data are written whole, whatever lengths the headers claim.
            out.WriteTable(entry.name + entry.data);
        }
        EndOfCentralDirectoryRecord end{.directoryOffset = static_cast<uint32_t>(out.Position())};
        for (const TestEntry& entry : entries) {
            out.Write(entry.central);
            out.WriteTable(entry.name);
        }
        end.entriesOnDisk = end.totalEntries = static_cast<uint16_t>(entries.size());
        end.directorySize = static_cast<uint32_t>(out.Position() - end.directoryOffset);
        end.commentLength = static_cast<uint16_t>(comment.size());
        out.Write(end);
        out.WriteTable(comment);
    });
}

}  // namespace kvdocx
