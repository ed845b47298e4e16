#include "import/fonts/font_list.h"

#include "import/fonts/face_names.h"

namespace kvdocx {
namespace {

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
    byFace_[std::u16string(entry.record.Face())].push_back(index);
    return index;
}

uint32_t FontList::AddWorkingFont(const ImportFontEntry& entry)
{
    if (const auto* candidates = FindIn(byFace_, entry.record.Face())) {
        for (const uint32_t index : *candidates) {
            FontAttributes& found = entries_[index].record.attributes;
            if (found.charset != entry.record.attributes.charset)
                continue;
            if (found.pitchAndFamily == 0)
                found.pitchAndFamily = entry.record.attributes.pitchAndFamily;
            return index;
        }
    }
    return AddFontEntry(entry);
}

uint32_t FontList::FindOrAddFontByName(std::u16string_view name)
{
    if (const auto* candidates = FindIn(byFace_, name))
        return candidates->front();
    if (const uint32_t* index = FindIn(byOtherName_, name))
        return *index;
    const uint32_t index = AddFontEntry(ImportFontEntry(name));
    if (entries_[index].record.Face() != name)
        byOtherName_.emplace(name, index);
    return index;
}

uint32_t FontList::FindFontByFace(std::u16string_view name)
{
    FontRecord wanted = ImportFontEntry(name).record;
    NormalizeFontEntry(wanted);
    const auto* candidates = FindIn(byFace_, wanted.Face());
    if (!candidates)
        return AddFontEntry(ImportFontEntry(name));

    uint32_t best = candidates->front();
    for (const uint32_t index : *candidates) {
        if (CharsetAt(index) == Charset::Symbol || CharsetAt(index) == wanted.attributes.charset)
            return index;
        if (CharsetAt(index) == Charset::Ansi)
            best = index;
    }
    return best;
}

uint32_t FontList::AddDefaultFont()
{
    ImportFontEntry entry(DefaultFace);
    entry.record.attributes.pitchAndFamily = PitchAndFamily::Roman | PitchAndFamily::Variable;
    const uint32_t index = AddWorkingFont(entry);
    themeFonts_.fill(index);
    return index;
}

}  // namespace kvdocx
