// What must hold for any input. A breach ends the process, which libFuzzer reports as a finding.
#pragma once

#include "support/filter.h"

namespace kvdocx::fuzz {

// A block that the import gives walks exactly to its end, and the export accepts it.
void CheckImport(std::string_view docx, const test::HostSettings& settings = {});
// A package that the export gives is a sound archive of well-formed XML. Returns the result code.
uint16_t CheckExport(std::string_view block, const test::HostSettings& settings = {});

inline std::string_view InputOf(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kvdocx::fuzz
