// Times both directions beside their floors, the work that no filter can avoid: for the import, inflating the main part
// and parsing it once; for the export, deflating it. The counter x_floor is the one time over the other.
#include "foundation/global_output.h"
#include "kvdocx.h"
#include "package/opc_reader.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <ctime>
#include <random>

namespace kvdocx {
namespace {

constexpr std::u16string_view MainPart = u"word/document.xml";

// The generator starts from its default seed, so each new maker yields the same text and repeated
// runs of one build work on the same input.
class TextMaker {
public:
    std::string Run(int words)
    {
        // Two of the four entries are empty, so about half of the runs carry no properties; the
        // rest split between bold and italic with a size.
        constexpr const char* Formats[] = {"", "", "<w:rPr><w:b/></w:rPr>", "<w:rPr><w:i/><w:sz w:val='28'/></w:rPr>"};
        std::string run = std::string("<w:r>") + Formats[random_() % std::size(Formats)] + "<w:t xml:space='preserve'>";
        for (; words > 0; --words)
            run += Word() + ' ';
        return run + "</w:t></w:r>";
    }

private:
    std::string Word()
    {
        // Repeated letters set the weights: e has three of the 27 places, t two, h one.
        constexpr std::string_view Letters = "eeettaaooiinnsshrdlcumwfgyp";
        std::string word(2 + random_() % 7, ' ');
        for (char& letter : word)
            letter = Letters[random_() % Letters.size()];
        return word;
    }

    std::minstd_rand random_;
};

std::string Plain(std::string run)
{
    return run;
}

// A tracked insertion, which the import reads as if its run stood in its place.
std::string Inserted(std::string run)
{
    return "<w:ins w:id='1' w:author='Reviewer' w:date='2026-01-01T00:00:00Z'>" + run + "</w:ins>";
}

// A paragraph is four runs of 12, 2, 20 and 6 words, 40 together. Wrap draws no random numbers, so
// the plain and the tracked shape hold the same words.
template <std::string (*Wrap)(std::string)>
std::string Prose(int64_t paragraphs)
{
    TextMaker text;
    std::string body;
    for (; paragraphs > 0; --paragraphs)
        body += "<w:p>" + Wrap(text.Run(12)) + Wrap(text.Run(2)) + Wrap(text.Run(20)) + Wrap(text.Run(6)) + "</w:p>";
    return body;
}

std::string Table(int64_t rows)
{
    // With three words a cell, a row has 15 words, so 5000 rows hold 75000.
    constexpr int Columns = 5;
    TextMaker text;
    std::string body = "<w:tbl>";
    for (; rows > 0; --rows) {
        body += "<w:tr>";
        for (int column = 0; column < Columns; ++column)
            body += "<w:tc><w:tcPr><w:tcW w:w='1800' w:type='dxa'/></w:tcPr><w:p>" + text.Run(3) + "</w:p></w:tc>";
        body += "</w:tr>";
    }
    return body + "</w:tbl><w:p/>";
}

Part Deflated(ByteView data)
{
    Part part;
    part.SetData(data);
    return part;
}

platform::GlobalBlock PackageOf(const std::string& body)
{
    const std::string types = "<Types xmlns='" + std::string(NameOf(NamespaceId::ContentTypes)) +
                              "'><Override PartName='/word/document.xml' ContentType='" +
                              std::string(NameOf(ContentType::Document)) + "'/></Types>";
    const std::string document = "<w:document xmlns:w='" + std::string(NameOf(NamespaceId::Wordprocessing)) +
                                 "'><w:body>" + body + "</w:body></w:document>";
    ZipPackage zip;
    zip.AddPart(u"[Content_Types].xml", Deflated(AsBytes(types)));
    zip.AddPart(MainPart, Deflated(AsBytes(document)));
    return BuildGlobalOutput([&](ByteWriter& out) { zip.Write(out); }).block;
}

Bytes MainPartOf(KvGlobal package)
{
    // Declared before the zip and so released after it: the part is extracted while the archive is
    // still locked.
    const platform::LockedGlobal archive(package);
    ZipPackage zip;
    zip.Open(archive.Bytes());
    return ExtractPart(*zip.GetPart(MainPart));
}

// Owns the block. Import and Export build it in their return statements, so no copy is made and
// the handle is freed once.
struct Result {
    KvGlobal block;

    ~Result() { platform::FreeGlobal(block); }
};

Result Import(KvGlobal package)
{
    // Goes in as the host version, since no info is given, and comes out as the handle of the new
    // block.
    uint32_t result = KV_HIGHEST_HOST_VERSION;
    if (KV_Import(package, KV_NO_FILE, nullptr, &result, nullptr, 0) != KV_SUCCESS)
        std::abort();
    return {result};
}

Result Export(KvGlobal document)
{
    KvGlobal result = 0;
    uint32_t size = 0;
    if (KV_Export(document, KV_NO_FILE, &result, nullptr, &size) != KV_SUCCESS)
        std::abort();
    return {result};
}

void Parse(ByteView xml)
{
    // No handlers are set, so the time measured is expat's own: tokenizing, checking the form and
    // resolving namespaces.
    XML_Parser parser = XML_ParserCreateNS(nullptr, ' ');
    XML_Parse(parser, AsChars(xml).data(), static_cast<int>(xml.size()), XML_TRUE);
    XML_ParserFree(parser);
}

double SecondsOf(const auto& work)
{
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Runs both jobs in every iteration, so that a change in the machine's load affects both sums, but
// reports the time of the work alone. If the work adds up to 300 ms and the floor to 100 ms,
// x_floor is 3.
void Compare(benchmark::State& state, const auto& work, const auto& floor)
{
    double workSeconds = 0;
    double floorSeconds = 0;
    while (state.KeepRunning()) {
        const double seconds = SecondsOf(work);
        state.SetIterationTime(seconds);
        workSeconds += seconds;
        floorSeconds += SecondsOf(floor);
    }
    state.counters["x_floor"] = workSeconds / floorSeconds;
}

using Shape = std::string (*)(int64_t);

void Importing(benchmark::State& state, Shape shape)
{
    const auto package = PackageOf(shape(state.range(0)));
    // The discarded Result is destroyed inside the timed call, so freeing the block counts as part
    // of the import.
    Compare(
        state, [&] { Import(package.Handle()); }, [&] { Parse(MainPartOf(package.Handle())); });
}

void Exporting(benchmark::State& state, Shape shape)
{
    const auto document = Import(PackageOf(shape(state.range(0))).Handle());
    // The floor deflates the main part that the export itself wrote, not the text the shape made,
    // so both sides compress the same XML. The temporary Result lives until the part is extracted.
    const Bytes xml = MainPartOf(Export(document.block).block);
    Compare(
        state, [&] { Export(document.block); }, [&] { Deflated(xml); });
}

// The second size is four times the first, and should take four times as long.
void AtTwoSizes(benchmark::internal::Benchmark* benchmark)
{
    // The argument reaches the shape through state.range(0), as paragraphs or rows. UseManualTime
    // makes the library take the time that Compare sets, which leaves the floor out.
    benchmark->Arg(5'000)->Arg(20'000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Importing, prose, Prose<Plain>)->Apply(AtTwoSizes);
// Each run in an insertion of its own, as a document written with its changes tracked.
BENCHMARK_CAPTURE(Importing, tracked_prose, Prose<Inserted>)->Apply(AtTwoSizes);
BENCHMARK_CAPTURE(Importing, table, Table)->Apply(AtTwoSizes);
BENCHMARK_CAPTURE(Exporting, prose, Prose<Plain>)->Apply(AtTwoSizes);
BENCHMARK_CAPTURE(Exporting, table, Table)->Apply(AtTwoSizes);

}  // namespace
}  // namespace kvdocx
