// The program's arguments as values.
#pragma once

#include "kvdocx.h"

#include <filesystem>
#include <span>
#include <string>

namespace kvdocx::host {

enum class Command { Help, Info, Import, Export, RoundTrip };

struct CommandLine {
    Command command = Command::Help;
    std::filesystem::path input;
    std::filesystem::path output;
    uint16_t hostVersion = KV_HIGHEST_HOST_VERSION;
    uint32_t optionFlags = KV_OPTION_HYPERLINK_FIELDS;
    std::u16string documentDirectory;
};

extern const char* const HelpText;

// Throws a Failure for arguments that make no sense.
CommandLine ParseCommandLine(std::span<const std::filesystem::path> arguments);

}  // namespace kvdocx::host
