// A stand-in for the Korvella component: it calls the filter on files, through the public headers alone.
#include "block_files.h"
#include "command_line.h"
#include "failure.h"

#include <cstdio>
#include <optional>

namespace kvdocx::host {
namespace {

// The strings are literals, so main can use this to report exhausted memory without allocating.
// Codes without a case of their own share the default sentence.
const char* Meaning(uint16_t result)
{
    switch (result) {
    case KV_BAD_INPUT: return "The input is damaged, encrypted or not a document of the expected kind.";
    case KV_INCONSISTENT_DATA: return "The document contradicts itself.";
    case KV_OUT_OF_MEMORY: return "There is not enough memory for this document.";
    case KV_READ_FAILURE: return "A part of the document is damaged and cannot be read.";
    case KV_WRITE_FAILURE: return "The package, or an object embedded in it, cannot be written.";
    case KV_UNSUPPORTED_VERSION: return "The filter does not support this host version.";
    default: return "The document is malformed or exceeds a limit of the host's format.";
    }
}

void Check(uint16_t result)
{
    if (result != KV_SUCCESS)
        throw Failure{result, Meaning(result)};
}

// Each conversion frees its input when it is done, so that a round trip never holds all three documents.
class Converter {
public:
    explicit Converter(const CommandLine& line)
    {
        info_.HostVersion = line.hostVersion;
        info_.OptionFlags = line.optionFlags;
        info_.MarginLeft = info_.MarginTop = info_.MarginRight = info_.MarginBottom = -1;
        info_.PageColor = KV_NO_PAGE_COLOR;
        // info_ only refers to the text, so directory_ has to own it for as long as the converter
        // is in use. Without a directory the field keeps its zero value.
        if (!line.documentDirectory.empty())
            info_.DocumentDirectory = directory_.emplace(line.documentDirectory).Reference();
    }

    void Import(Block& document) const
    {
        // The import writes to the block it is given, so it gets a copy and info_ stays as
        // configured for a following export.
        HostInfoBlock info = info_;
        uint32_t result = 0;
        Check(KV_Import(document.Handle(), KV_NO_FILE, nullptr, &result, &info, 0));
        // Takes the title's handle over just to free it on return. Check comes first, so no handle
        // is taken from a failed import.
        const Block title(info.TitleHandle);
        // The assignment swaps handles with a temporary, which frees the input block as it goes
        // out of scope. If Check throws, document still holds the input.
        document = Block(result);
    }

    // Returns the size of the package, which its block may exceed.
    uint32_t Export(Block& document) const
    {
        KvGlobal result = 0;
        uint32_t size = 0;
        Check(KV_Export(document.Handle(), KV_NO_FILE, &result, &info_, &size));
        document = Block(result);
        return size;
    }

private:
    std::optional<Text> directory_;
    HostInfoBlock info_{};
};

// An import or export runs one conversion and a round trip runs both, each replacing document with
// its result. The output file is touched last, so a failed conversion leaves it alone.
void Convert(const CommandLine& line)
{
    const Converter converter(line);
    Block document = LoadBlock(line.input);
    std::optional<uint32_t> packageSize;
    if (line.command != Command::Export)
        converter.Import(document);
    if (line.command != Command::Import)
        packageSize = converter.Export(document);
    // Declared after document, so it unlocks the block before document frees it.
    const BlockLock lock(document.Handle());
    // Only an export sets packageSize. An imported document is saved with its block's full size.
    SaveBytes(line.output, packageSize ? lock.Bytes().first(*packageSize) : lock.Bytes());
}

void PrintInfo()
{
    FilterInfo info{.Size = sizeof info};
    GetFilterInfo(&info);
    std::printf("The filter accepts host versions %u to %u.\n", info.LowestHostVersion, info.HighestHostVersion);
}

void Run(const CommandLine& line)
{
    switch (line.command) {
    case Command::Help: std::fputs(HelpText, stdout); break;
    case Command::Info: PrintInfo(); break;
    // Import, Export and RoundTrip all end up here.
    default: Convert(line);
    }
}

int Report(int status, const char* sentence)
{
    std::fprintf(stderr, "kvdocx: %s\n", sentence);
    return status;
}

}  // namespace
}  // namespace kvdocx::host

int main(int argc, char** argv)
{
    using namespace kvdocx::host;
    // The arguments are parsed inside the try block too, so usage errors are reported like
    // conversion errors, with their status as the exit code.
    try {
        Run(ParseCommandLine(ProgramArguments(argc, argv)));
        return KV_SUCCESS;
    } catch (const Failure& failure) {
        return Report(failure.status, failure.sentence.c_str());
    } catch (const std::bad_alloc&) {
        return Report(KV_OUT_OF_MEMORY, Meaning(KV_OUT_OF_MEMORY));
    }
}
