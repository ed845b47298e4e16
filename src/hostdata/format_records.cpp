/*
 * Converts font names between the in-memory record and the two stored entries, and fills rows of
 * evenly spaced tab stops.
 */
#include "hostdata/format_records.h"

#include "foundation/text.h"
#include "platform/code_page.h"

#include <algorithm>

namespace kvdocx {

FontRecord::FontRecord(const HostFontEntry& entry, const HostFontFaceEntry& faceEntry)
    : face(faceEntry.face), attributes(entry.attributes)
{
    if (!Face().empty())
        return;
    const ByteView ansi(entry.ansiFace.begin(), std::ranges::find(entry.ansiFace, 0));
    platform::DecodeText(ansi, platform::AnsiCodePage()).copy(face.data(), face.size());
}

std::u16string_view FontRecord::Face() const
{
    return {face.begin(), std::ranges::find(face, u'\0')};
}

void FontRecord::SetFace(std::u16string_view name)
{
    // Built apart from face, so that the name may be a view of the present one, and zero-filled,
    // so that nothing of a longer old name remains.
    decltype(face) padded{};
    std::ranges::copy(CutText(name, padded.size() - 1), padded.begin());
    face = padded;
}

HostFontEntry FontRecord::EntryWithAnsiFace() const
{
    HostFontEntry entry{attributes};
    const std::string ansi = platform::EncodeAnsiText(Face());
    std::copy_n(ansi.begin(), std::min(ansi.size(), FaceLength), entry.ansiFace.begin());
    return entry;
}

void FillTabStops(HostTabStops& stops, size_t from, int64_t first, int64_t interval)
{
    // Counting in 64 bits keeps the position from wrapping. From 32000 at intervals of 500, stops
    // are set at 32000 and 32500, as 33000 exceeds 0x7FFF.
    for (int64_t position = first; interval > 0 && from < stops.size() && position < HostTabStop::Unused;
         position += interval)
        stops[from++] = {HostTabType::Left, static_cast<uint16_t>(position)};
}

}  // namespace kvdocx
