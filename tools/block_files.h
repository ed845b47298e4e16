// Moves whole files into and out of global memory. Both throw a Failure.
#pragma once

#include "system/block.h"

namespace kvdocx::host {

Block LoadBlock(const std::filesystem::path& path);
// A file that exists is replaced only by a complete new one.
void SaveBytes(const std::filesystem::path& path, std::span<const char> bytes);

}  // namespace kvdocx::host
