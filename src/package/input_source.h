// The .docx that the host passes in, held open for the length of an import.
#pragma once

#include "package/zip_package.h"
#include "platform/global_memory.h"

namespace kvdocx {

class InputSource {
public:
    // Takes the first of the three that is given.
    InputSource(KvGlobal memory, KvFile file, const void* pointer);

    const ZipPackage& Package() const { return package_; }

private:
    void ReadInputFromFile(KvFile file);
    void OpenPackage(ByteView bytes);

    platform::LockedGlobal memory_;
    Bytes fileContent_;
    ZipPackage package_;
};

}  // namespace kvdocx
