// Files that the host has opened.
#pragma once

#include "kvdocx.h"
#include "platform/byte_reader.h"

namespace kvdocx::platform {

// The bytes between the position and the end; 0 when the file cannot tell.
uint64_t RemainingFileSize(KvFile file);
bool ReadAll(KvFile file, std::span<uint8_t> buffer);
void TruncateAtPosition(KvFile file);
bool WriteAll(KvFile file, ByteView bytes);

}  // namespace kvdocx::platform
