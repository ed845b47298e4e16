// The input is a package without compression or checksums, which the target zips:
//
//     SETTINGS \f@ NAME \n CONTENT \f@ NAME \n CONTENT ...
#include "invariants.h"
#include "xml_mutator.h"

using namespace kvdocx::fuzz;
using namespace kvdocx::test;

namespace {

// XML 1.0 does not allow a form feed, so the separator cannot occur inside a well-formed part.
constexpr std::string_view Separator = "\f@";

// The bits of the first byte.
enum Setting : uint8_t {
    OldVersion = 0x01,
    HyperlinkFields = 0x02,
    StoreFields = 0x04,
    IgnoreOle = 0x08,
    ExchangeTitle = 0x10,
    DocumentDirectory = 0x20,
    LinkDirectory = 0x40,
    Window = 0x80,
};

struct Input {
    uint8_t settings = 0;
    ZipEntries parts;

    // The first byte gives the settings, and whatever else precedes the first separator is
    // ignored. A piece without a newline has no name and is dropped; of two parts with one name
    // the first stays. A byte 0x02 followed by "\f@a\nX" gives HyperlinkFields and a part "a" that
    // holds "X".
    explicit Input(std::string_view bytes) : settings(bytes.empty() ? 0 : bytes[0])
    {
        for (size_t start = bytes.find(Separator); start != bytes.npos;) {
            start += Separator.size();
            // For the last part this is npos; substr then cuts the count to what is left, and the
            // loop ends.
            const size_t end = bytes.find(Separator, start);
            const std::string_view part = bytes.substr(start, end - start);
            if (const size_t nameEnd = part.find('\n'); nameEnd != part.npos)
                parts.emplace(part.substr(0, nameEnd), part.substr(nameEnd + 1));
            start = end;
        }
    }

    // Returns the size, or 0 when there is too little room.
    size_t Write(uint8_t* data, size_t room) const
    {
        // The same layout that the constructor reads, so a changed input parses back into its
        // settings and parts.
        std::string bytes = Pack(settings);
        for (const auto& [name, content] : parts)
            bytes += Pack(Separator, name, '\n', content);
        return bytes.size() <= room ? bytes.copy(reinterpret_cast<char*>(data), room) : 0;
    }

    // Half of the time the main part, where most of the filter's work is.
    ZipEntries::iterator AnyPart(Random& random)
    {
        // There must be at least one part, or Below would divide by zero; the callers check this
        // first. With the main part among four, it is picked with a chance of 1/2 + 1/2 * 1/4 =
        // 5/8.
        const auto main = parts.find(DocxBuilder::MainPart);
        return main != parts.end() && random.OneIn(2) ? main : std::next(parts.begin(), random.Below(parts.size()));
    }
};

HostSettings SettingsOf(uint8_t bits, KvWindow window)
{
    const auto when = [&](Setting bit, uint32_t value) { return bits & bit ? value : 0; };
    return {
        .version = static_cast<uint16_t>(bits & OldVersion ? KV_LOWEST_HOST_VERSION : KV_HIGHEST_HOST_VERSION),
        .optionFlags = when(HyperlinkFields, KV_OPTION_HYPERLINK_FIELDS) | when(StoreFields, KV_OPTION_STORE_FIELDS) |
                       when(IgnoreOle, KV_OPTION_IGNORE_OLE) | when(ExchangeTitle, KV_OPTION_EXCHANGE_TITLE),
        .linkDirectory = bits & LinkDirectory ? u"http://host/links/" : u"",
        .documentDirectory = bits & DocumentDirectory ? u"C:\\Docs\\" : u"",
        .window = when(Window, window),
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Made once and kept for all inputs. The callback reads the frame it is handed, so malformed
    // content shows up here, and its fixed answer keeps the result independent of real text
    // measuring.
    static const MeasuringWindow window([](KvGlobal content) {
        ObjectPayload{ContentOf(content)}.Frame();
        return Measurement{.width = 2000, .height = 500};
    });
    const Input input(InputOf(data, size));
    CheckImport(Zip(input.parts), SettingsOf(input.settings, window.Handle()));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed)
{
    constexpr size_t Rarely = 25;
    Random random(seed);
    Input input(InputOf(data, size));
    if (input.parts.empty() || random.OneIn(Rarely))
        return LLVMFuzzerMutate(data, size, room);
    // Each rare case has one chance in 25 and is tried after the one before has failed, so about
    // 88 in 100 inputs go on to a change in the XML of one part.
    if (random.OneIn(Rarely))
        input.settings = static_cast<uint8_t>(random.Below(UINT8_MAX + 1));
    else if (random.OneIn(Rarely))
        input.parts.erase(input.AnyPart(random));
    else
        XmlMutator(input.AnyPart(random)->second, random).Mutate();
    return input.Write(data, room);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize, const uint8_t* second,
                                            size_t secondSize, uint8_t* data, size_t room, unsigned seed)
{
    Random random(seed);
    Input input(InputOf(first, firstSize));
    Input donor(InputOf(second, secondSize));
    if (donor.parts.empty())
        return 0;
    const auto& [name, content] = *donor.AnyPart(random);
    // A part that the first input lacks is taken over whole. Where the name exists, emplace leaves
    // the old content in place, and one element of the donor's part is grafted into it.
    if (const auto [part, isNew] = input.parts.emplace(name, content); !isNew)
        XmlMutator(part->second, random).Graft(content);
    return input.Write(data, room);
}
