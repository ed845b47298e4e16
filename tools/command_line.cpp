/*
 * Turns the program's arguments into a CommandLine. ParseCommandLine applies options as it meets
 * them and collects the other arguments as words, which SetCommand then matches against the table
 * of commands. Whatever does not fit goes to Refuse, which throws a Failure with UsageError.
 */
#include "command_line.h"

#include "failure.h"

#include <charconv>
#include <vector>

namespace kvdocx::host {
namespace {

using Argument = std::filesystem::path;

struct CommandForm {
    std::string_view name;
    Command command;
    // True means exactly two files, input then output; false means none.
    bool hasFiles;
};

constexpr CommandForm CommandForms[] = {
    {"import", Command::Import, true},
    {"export", Command::Export, true},
    {"roundtrip", Command::RoundTrip, true},
    {"info", Command::Info, false},
};

[[noreturn]] void Refuse(const std::string& reason)
{
    // The reason comes without a full stop, because the hint completes the sentence.
    throw Failure{UsageError, reason + "; see kvdocx --help."};
}

template <typename Number>
Number ParseNumber(const std::string& text)
{
    constexpr std::string_view HexPrefix = "0x";
    const bool isHex = text.starts_with(HexPrefix);
    const char* const end = text.data() + text.size();
    Number number = 0;
    // from_chars does not accept a "0x" prefix, so it is skipped: "0x400" is parsed as "400" in
    // base 16 and gives 1024. A value too large for Number is an error, such as 70000 for a
    // uint16_t.
    const auto parsed = std::from_chars(text.data() + (isHex ? HexPrefix.size() : 0), end, number, isHex ? 16 : 10);
    // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a".
    // Empty text and a bare "0x" fail because they have no digits.
    if (parsed.ec != std::errc() || parsed.ptr != end)
        Refuse("\"" + text + "\" is not a number that fits its option");
    return number;
}

std::u16string ParseText(const Argument& argument)
{
    try {
        // The conversion to UTF-16 can throw for a path that is not valid in its native encoding;
        // that becomes a usage error here.
        return argument.u16string();
    } catch (const std::filesystem::filesystem_error&) {
        Refuse("The document directory is not valid Unicode");
    }
}

void SetOption(CommandLine& line, const std::string& name, const Argument& value)
{
    if (name == "--host-version")
        line.hostVersion = ParseNumber<uint16_t>(value.string());
    else if (name == "--option-flags")
        line.optionFlags = ParseNumber<uint32_t>(value.string());
    else if (name == "--document-directory")
        line.documentDirectory = ParseText(value);
    else
        Refuse("There is no option " + name);
}

const CommandForm& FindCommand(const std::string& name)
{
    for (const CommandForm& form : CommandForms) {
        if (form.name == name)
            return form;
    }
    Refuse("There is no command \"" + name + "\"");
}

void SetCommand(CommandLine& line, std::span<const Argument> words)
{
    if (words.empty())
        Refuse("A command is needed");
    const CommandForm& form = FindCommand(words.front().string());
    const auto files = words.subspan(1);
    // "import a.docx" leaves one file where two are needed and is refused, as is "info a.docx",
    // which has one too many.
    if (files.size() != (form.hasFiles ? 2 : 0))
        Refuse(std::string(form.name) + (form.hasFiles ? " takes an input file and an output file" : " takes no file"));
    line.command = form.command;
    if (form.hasFiles) {
        line.input = files.front();
        line.output = files.back();
    }
}

}  // namespace

const char* const HelpText =
    R"(Converts between .docx and the Korvella document block (.kvd), as a host of the filter would.

Usage: kvdocx import IN.docx OUT.kvd [OPTION...]
       kvdocx export IN.kvd OUT.docx [OPTION...]
       kvdocx roundtrip IN.docx OUT.docx [OPTION...]
       kvdocx info
       kvdocx --help

Options:
  --host-version N          the host's interface version (1500)
  --option-flags N          the KV_OPTION bits of kvdocx.h, decimal or 0x... (0x400)
  --document-directory DIR  the base of relative links for the import

The exit status is the filter's result code, or 64 for a usage error. OUT is only written on success.
)";

CommandLine ParseCommandLine(std::span<const Argument> arguments)
{
    CommandLine line;
    std::vector<Argument> words;
    // Options and words may come in any order, and a repeated option overrides the earlier one.
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string text = argument->string();
        // The default CommandLine carries Command::Help, so whatever was parsed before is dropped.
        // A "--help" that directly follows another option is taken as that option's value instead.
        if (text == "--help")
            return {};
        if (!text.starts_with("--"))
            words.push_back(*argument);
        else if (++argument != arguments.end())
            SetOption(line, text, *argument);
        else
            Refuse(text + " is not an option followed by its value");
    }
    SetCommand(line, words);
    return line;
}

}  // namespace kvdocx::host
