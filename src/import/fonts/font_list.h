// The fonts that a document declares or uses, by index.
#pragma once

#include "foundation/text.h"
#include "foundation/vocabulary/enum_values.h"
#include "hostdata/format_records.h"
#include "platform/screen.h"

#include <optional>
#include <vector>

namespace kvdocx {

constexpr std::u16string_view DefaultFace = u"Times New Roman";

struct ImportFontEntry {
    FontRecord record;
    platform::FontSignature signature;

    explicit ImportFontEntry(std::u16string_view face) { record.SetFace(face); }
    bool HasSignature() const;
};

class FontList {
public:
    const ImportFontEntry& operator[](uint32_t index) const { return entries_.at(index); }

    // Appends the entry, even when there is one like it.
    uint32_t AddFontEntry(ImportFontEntry entry);
    // Finds the font by its face and character set, or else adds it.
    uint32_t AddWorkingFont(const ImportFontEntry& entry);
    uint32_t FindOrAddFontByName(std::u16string_view name);
    // For symbols: of several fonts with this face, a symbol font is preferred.
    uint32_t FindFontByFace(std::u16string_view name);

    // Adds the font that applies where a document names none, and makes it every theme font.
    uint32_t AddDefaultFont();
    uint32_t ThemeFontIndex(ThemeFont font) const { return themeFonts_[static_cast<size_t>(font)]; }
    void SetThemeFont(ThemeFont font, uint32_t index) { themeFonts_[static_cast<size_t>(font)] = index; }

private:
    // The only entries that a search can end at, however often a face is declared.
    struct FontsOfFace {
        std::vector<uint32_t> firstOfEachCharset;
        std::optional<uint32_t> lastAnsi;
    };

    std::optional<uint32_t> FindCharset(const FontsOfFace& fonts, uint8_t charset) const;
    uint8_t CharsetAt(uint32_t index) const { return entries_[index].record.attributes.charset; }

    std::vector<ImportFontEntry> entries_;
    TextMap<FontsOfFace> byFace_;
    TextMap<uint32_t> byOtherName_;  // the names that normalising changes
    std::array<uint32_t, ThemeFontNames.size()> themeFonts_{};
};

}  // namespace kvdocx
