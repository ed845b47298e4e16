/*
 * Keeps the fonts of a document in a list whose indexes stay valid, because entries are only ever
 * appended. AddFontEntry is the one place where the list grows: it normalises the entry, completes
 * its signature and updates the index by face. The other methods search by face, character set or
 * original name, and fall back on AddFontEntry when they find nothing.
 */
#include "import/fonts/font_list.h"

#include "import/fonts/face_names.h"

namespace kvdocx {
namespace {

// Asks the platform for a signature when the entry has none. If the platform has no answer, the
// entry keeps what it had. This runs after normalising, so the query carries the final face and
// character set.
void DeriveFontSignature(ImportFontEntry& entry)
{
    const FontAttributes font = entry.record.attributes;
    if (entry.HasSignature() || entry.record.Face().empty())
        return;
    const platform::FontQuery query{
        std::u16string(entry.record.Face()), font.height, font.weight, font.charset, font.quality, font.pitchAndFamily};
    entry.signature = platform::QueryFontSignature(query).value_or(entry.signature);
}

}  // namespace

// Both halves must differ from the default. An entry with just one of them set counts as having no
// signature.
bool ImportFontEntry::HasSignature() const
{
    const platform::FontSignature none;
    return signature.unicodeSubsets != none.unicodeSubsets && signature.codePages != none.codePages;
}

uint32_t FontList::AddFontEntry(ImportFontEntry entry)
{
    NormalizeFontEntry(entry.record);
    DeriveFontSignature(entry);
    const auto index = static_cast<uint32_t>(entries_.size());
    entries_.push_back(entry);

    FontsOfFace& fonts = byFace_[std::u16string(entry.record.Face())];
    // The first entry of a face always gets in here, so firstOfEachCharset is never empty for a
    // face in the map. The calls of front() below depend on that.
    if (!FindCharset(fonts, CharsetAt(index)))
        fonts.firstOfEachCharset.push_back(index);
    if (CharsetAt(index) == Charset::Ansi)
        fonts.lastAnsi = index;
    return index;
}

std::optional<uint32_t> FontList::FindCharset(const FontsOfFace& fonts, uint8_t charset) const
{
    for (const uint32_t index : fonts.firstOfEachCharset) {
        if (CharsetAt(index) == charset)
            return index;
    }
    return std::nullopt;
}

uint32_t FontList::AddWorkingFont(const ImportFontEntry& entry)
{
    const FontsOfFace* fonts = FindIn(byFace_, entry.record.Face());
    const auto index = fonts ? FindCharset(*fonts, entry.record.attributes.charset) : std::nullopt;
    if (!index)
        return AddFontEntry(entry);
    FontAttributes& found = entries_[*index].record.attributes;
    // A font found without pitch and family takes them from the entry asked for; one that has
    // either keeps its own.
    if (found.pitchAndFamily == 0)
        found.pitchAndFamily = entry.record.attributes.pitchAndFamily;
    return *index;
}

uint32_t FontList::FindOrAddFontByName(std::u16string_view name)
{
    if (const FontsOfFace* fonts = FindIn(byFace_, name))
        return fonts->firstOfEachCharset.front();
    if (const uint32_t* index = FindIn(byOtherName_, name))
        return *index;
    const uint32_t index = AddFontEntry(ImportFontEntry(name));
    // "Arial Cyr" is stored under "Arial". Without this note, the next search for "Arial Cyr"
    // would add the font again.
    if (entries_[index].record.Face() != name)
        byOtherName_.emplace(name, index);
    return index;
}

uint32_t FontList::FindFontByFace(std::u16string_view name)
{
    // The name is normalised as stored entries are, or "Arial Cyr" would miss the fonts under
    // "Arial".
    FontRecord wanted = ImportFontEntry(name).record;
    NormalizeFontEntry(wanted);
    const FontsOfFace* fonts = FindIn(byFace_, wanted.Face());
    if (!fonts)
        return AddFontEntry(ImportFontEntry(name));

    for (const uint32_t index : fonts->firstOfEachCharset) {
        if (CharsetAt(index) == Charset::Symbol || CharsetAt(index) == wanted.attributes.charset)
            return index;
    }
    // Reached when no entry is a symbol font or has the wanted character set: a Russian font is
    // wanted, say, and the face has just ANSI and Greek ones. The latest ANSI entry then wins.
    return fonts->lastAnsi.value_or(fonts->firstOfEachCharset.front());
}

uint32_t FontList::AddDefaultFont()
{
    ImportFontEntry entry(DefaultFace);
    entry.record.attributes.pitchAndFamily = PitchAndFamily::Roman | PitchAndFamily::Variable;
    const uint32_t index = AddWorkingFont(entry);
    // Overwrites all theme slots, so this has to happen before the theme's own fonts are set.
    themeFonts_.fill(index);
    return index;
}

}  // namespace kvdocx
