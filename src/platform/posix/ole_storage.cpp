// The streams in which OLE keeps an object's class and its presentations are those of [MS-OLEDS].
#include "platform/ole_storage.h"

#include "platform/byte_writer.h"
#include "platform/code_page.h"
#include "platform/metafile.h"
#include "platform/posix/compound_file.h"

#include <algorithm>
#include <stdexcept>

namespace kvdocx::platform {
namespace {

constexpr std::u16string_view ClassStreamName = u"\1CompObj";
constexpr std::u16string_view FirstPresentationName = u"\2OlePres000";
constexpr std::u16string_view PresentationPrefix = u"\2OlePres";

// The numbers are those of the standard clipboard formats. A value read from a stream may be none
// of these three, and then matches neither the metafile nor the bitmap.
enum class ClipboardFormat : uint32_t { Other = 0, Metafile = 3, Bitmap = 8 };

// In place of the length of a format's name, these say that the number of a standard format follows.
constexpr uint32_t WindowsFormatMarker = 0xFFFFFFFF;
constexpr uint32_t MacintoshFormatMarker = 0xFFFFFFFE;

// The size of a target device counts its own field.
constexpr uint32_t NoTargetDevice = sizeof(uint32_t);
constexpr uint32_t ContentAspect = 1;
// The advise flag that the system's data cache stores with a presentation that its own handler draws.
constexpr uint32_t ForceBuiltInCache = 0x10;

#pragma pack(push, 1)

// Follows the clipboard format and the target device in a presentation stream; the data follow it,
// in the length that size gives.
struct PresentationHeader {
    uint32_t aspect = ContentAspect;
    int32_t pageIndex = -1;  // all pages
    uint32_t adviseFlags = ForceBuiltInCache;
    uint32_t reserved = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t size = 0;
};
static_assert(sizeof(PresentationHeader) == 28);

// Written after the metafile's data. ReadPresentation stops before it and does not require it.
struct MetafilePresentationTrailer {
    std::array<uint8_t, 18> reserved{};
    uint32_t contentsSignature = 0x494E414E;  // "NANI"
    uint32_t contentsCount = 0;
};
static_assert(sizeof(MetafilePresentationTrailer) == 26);

#pragma pack(pop)

struct Presentation {
    ClipboardFormat format = ClipboardFormat::Other;
    bool showsContentOnScreen = false;
    // Points into the stream of the compound file, so it must not outlive that file.
    ByteView data;
};

// Leaves the reader behind the whole field, which ReadProgId relies on although it drops the
// result. A format given by name is passed over and reported as Other; a length of 0 means no
// format, and nothing more is read.
ClipboardFormat ReadClipboardFormat(ByteReader& reader)
{
    const auto markerOrLength = reader.Read<uint32_t>();
    if (markerOrLength == WindowsFormatMarker || markerOrLength == MacintoshFormatMarker)
        return reader.Read<ClipboardFormat>();
    reader.Skip(markerOrLength);
    return ClipboardFormat::Other;
}

// The system finds the ProgID in the registry; without one, the object's own record of it serves.
std::u16string ReadProgId(ByteView classStream)
{
    constexpr size_t HeaderSize = 28;
    // Counted without the terminating null.
    constexpr size_t LongestProgId = 39;
    try {
        ByteReader reader(classStream, HeaderSize);
        reader.Skip(reader.Read<uint32_t>());  // the class's name for users
        ReadClipboardFormat(reader);
        const ByteView field = reader.ReadBytes(reader.Read<uint32_t>());
        // The text ends at the first null; if there is none, the whole field is taken.
        const ByteView progId(field.begin(), std::ranges::find(field, 0));
        // A text that is too long is dropped rather than shortened, since a part of a ProgID would
        // name another class or none.
        return progId.size() <= LongestProgId ? DecodeText(progId, AnsiCodePage()) : std::u16string();
    } catch (const std::out_of_range&) {
        // A stream that ends early costs the ProgID, not the whole object.
        return {};
    }
}

// A stream that is cut short presents nothing.
Presentation ReadPresentation(ByteView stream)
{
    try {
        ByteReader reader(stream);
        const ClipboardFormat format = ReadClipboardFormat(reader);
        // Peeked, not read, because the size includes its own four bytes. A size of 4 skips just
        // the field, and so does 0, thanks to the maximum; without it the header would be read
        // four bytes too early.
        const auto deviceSize = reader.Peek<uint32_t>();
        reader.Skip(std::max(deviceSize, NoTargetDevice));
        const auto header = reader.Read<PresentationHeader>();
        // Data made for a particular target device, or for another aspect such as an icon, are
        // marked as not for the screen.
        return {format, header.aspect == ContentAspect && deviceSize <= NoTargetDevice, reader.ReadBytes(header.size)};
    } catch (const std::out_of_range&) {
        return {};
    }
}

// Compares the length and the prefix; the last three characters may be anything, not just digits.
bool IsPresentationName(std::u16string_view name)
{
    return name.size() == FirstPresentationName.size() &&
           std::is_eq(CompareEntryNames(name.substr(0, PresentationPrefix.size()), PresentationPrefix));
}

// In the order of their numbers.
std::vector<Presentation> ReadPresentations(const CompoundFile& file)
{
    // A copy, because the filter and the sort below must not disturb the root's own list of
    // children.
    std::vector<uint32_t> streams = file.front().children;
    std::erase_if(streams, [&](uint32_t index) { return !IsPresentationName(file[index].name); });
    // The suffixes are equally long, so the order of their text is that of their numbers: 002
    // comes before 010.
    std::ranges::sort(streams, {}, [&](uint32_t index) {
        return std::u16string_view(file[index].name).substr(PresentationPrefix.size());
    });
    std::vector<Presentation> presentations;
    for (const uint32_t index : streams)
        presentations.push_back(ReadPresentation(file[index].data));
    return presentations;
}

bool IsContentMetafile(const Presentation& presentation)
{
    return presentation.format == ClipboardFormat::Metafile && presentation.showsContentOnScreen &&
           IsMetafile(presentation.data);
}

// Unlike a metafile, a bitmap is accepted whatever its aspect and target device.
bool IsBitmap(const Presentation& presentation)
{
    return presentation.format == ClipboardFormat::Bitmap;
}

// Copies the data, so the result may outlive the compound file. It is empty if nothing is
// accepted, and also if the first accepted presentation has no data.
Bytes FirstData(const std::vector<Presentation>& presentations, bool (*accept)(const Presentation&))
{
    const auto found = std::ranges::find_if(presentations, accept);
    return found == presentations.end() ? Bytes() : Bytes(found->data.begin(), found->data.end());
}

// Looks at the direct children of the root, not inside nested storages. The pointer leads into the
// file's entries, and adding an entry may invalidate it.
CompoundEntry* FindInRoot(CompoundFile& file, std::u16string_view name)
{
    for (const uint32_t index : file.front().children) {
        if (std::is_eq(CompareEntryNames(file[index].name, name)))
            return &file[index];
    }
    return nullptr;
}

CompoundEntry& FindOrAddInRoot(CompoundFile& file, std::u16string_view name)
{
    if (CompoundEntry* found = FindInRoot(file, name))
        return *found;
    // Must come before the new entry is added: the present size is the index that the entry is
    // about to get. With five entries, 0 to 4, the child is number 5.
    file.front().children.push_back(static_cast<uint32_t>(file.size()));
    return file.emplace_back(CompoundEntry{std::u16string(name)});
}

// Writes the fields in the order in which ReadPresentation takes them, so that the result can be
// loaded again.
Bytes BuildPresentationStream(const MetafilePresentation& presentation)
{
    return BuildBytes([&](ByteWriter& out) {
        out.Write(WindowsFormatMarker);
        out.Write(ClipboardFormat::Metafile);
        out.Write(NoTargetDevice);
        out.Write(PresentationHeader{.width = presentation.width,
                                     .height = presentation.height,
                                     .size = static_cast<uint32_t>(presentation.metafile.size())});
        out.WriteTable(presentation.metafile);
        out.Write(MetafilePresentationTrailer());
    });
}

}  // namespace

// Nothing is returned when the storage itself cannot be read. A missing class stream or
// presentation just leaves its field empty.
std::optional<StoredObject> LoadStoredObject(ByteView storage)
{
    std::optional<CompoundFile> file = ReadCompoundFile(storage);
    if (!file)
        return std::nullopt;
    StoredObject object;
    if (const CompoundEntry* classStream = FindInRoot(*file, ClassStreamName))
        object.progId = ReadProgId(classStream->data);
    const std::vector<Presentation> presentations = ReadPresentations(*file);
    // A metafile has priority wherever it stands among the presentations; bitmaps are considered
    // when no usable metafile is found.
    object.metafile = FirstData(presentations, IsContentMetafile);
    if (object.metafile.empty())
        object.bitmap = FirstData(presentations, IsBitmap);
    return object;
}

// Replaces or adds the presentation with the lowest number, which LoadStoredObject then meets
// first. Other entries are left as they were read.
std::optional<Bytes> CachePresentation(ByteView storage, const MetafilePresentation& presentation)
{
    std::optional<CompoundFile> file = ReadCompoundFile(storage);
    if (!file)
        return std::nullopt;
    CompoundEntry& stream = FindOrAddInRoot(*file, FirstPresentationName);
    // The name may belong to an entry that is not a stream and so cannot take the data; the caller
    // then gets nothing instead of a damaged storage.
    if (stream.type != EntryType::Stream)
        return std::nullopt;
    stream.data = BuildPresentationStream(presentation);
    return WriteCompoundFile(*file);
}

}  // namespace kvdocx::platform
