// Gives a paragraph the list format from which the host draws its number or bullet.
#pragma once

#include "import/fonts/font_selector.h"
#include "import/numbering/list_counters.h"
#include "import/properties/working_properties.h"
#include "import/text/text_writer.h"

namespace kvdocx {

class Numbering {
public:
    Numbering(ListDefinitions& lists, const FontSelector& fonts, Story& story, WorkingProperties& working,
              TextWriter& text, uint16_t hostVersion);

    // For the paragraph being read. A level without number or bullet puts its text into the story.
    void ApplyNumbering();
    ParagraphListFormat ApplyNumberingToStyle(TextProperties& style);

    // Every header and footer counts by itself.
    void ResetPartState();
    const StringPool& Strings() const { return lists_.strings; }

private:
    // The host counts consecutive paragraphs by itself: all of such a run carry the number of its first.
    struct HostRun {
        std::optional<int32_t> abstractId;
        uint16_t first = 0;
        uint16_t last = 0;
    };

    struct NumberedLevel {
        int32_t abstractId = 0;
        const ListLevelRecord* record = nullptr;
    };

    static bool HasListReference(const ParagraphProperties& paragraph);
    const NumRecord* FindNum(const ParagraphProperties& paragraph) const;
    ParagraphListFormat BuildListFormat(const ListItem& item, int32_t level, NumberAffix prefix,
                                        const RunProperties& paragraphRun, ToggleMode mode) const;
    void SetBulletCharacter(ParagraphListFormat& list, char16_t character, const RunProperties& run) const;
    NumberAffix PrefixAfterHigherLevel(const ListItem& item, int32_t abstractId, int32_t level);
    std::u16string_view SuffixText(const ListLevelRecord* level) const;
    void InsertLevelText(const ListLevelRecord& level);
    void SetParagraphList(const ParagraphListFormat& list);
    void ContinueHostRun(ParagraphListFormat& list, int32_t abstractId);

    ListDefinitions& lists_;
    const FontSelector& fonts_;
    Story& story_;
    WorkingProperties& working_;
    TextWriter& text_;
    uint16_t hostVersion_;
    ListCounters counters_;
    std::array<std::array<HostRun, ParagraphListFormat::KindCount>, ListLevelCount> hostRuns_;
    std::array<NumberedLevel, ListLevelCount> lastNumbered_;
};

}  // namespace kvdocx
