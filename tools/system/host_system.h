// What a host of the filter needs from its system. Each system has one source file for it.
#pragma once

#include "kvdocx.h"

#include <filesystem>
#include <span>
#include <vector>

namespace kvdocx::host {

// Without the program's name. They are paths so that each keeps the system's own encoding.
std::vector<std::filesystem::path> ProgramArguments(int argc, char** argv);

// A zero-filled movable block, or 0.
KvGlobal AllocateBlock(uint32_t size);
void FreeBlock(KvGlobal block);
std::span<uint8_t> LockBlock(KvGlobal block);
void UnlockBlock(KvGlobal block);
// How a HostInfoBlock refers to the text that lies at that address in a locked block.
KvText TextReference(KvGlobal block, const void* text);

}  // namespace kvdocx::host
