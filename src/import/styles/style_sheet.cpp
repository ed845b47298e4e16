/*
 * Finds styles by id and works out their full formatting from the styles they are based on. Index
 * 0 stands for no style, so real ones count from 1. ResolveBaseChains is to run once, when records
 * and index are complete, because merging replaces a style's own tokens with the combined ones.
 */
#include "import/styles/style_sheet.h"

#include "hostdata/document_records.h"

#include <utility>

namespace kvdocx {
namespace {

enum class Progress : uint8_t { Waiting, Started, Resolved };

// Puts the base's tokens first and the style's own after them, so that its own are applied last.
void MergeBase(StyleRecord& style, const StyleRecord& base)
{
    const TextTokens own = std::exchange(style.tokens, base.tokens);
    style.tokens.paragraph.Append(own.paragraph);
    style.tokens.run.Append(own.run);
}

void ResolveProperties(StyleRecord& style)
{
    if (style.type != StyleType::character) {
        style.resolved.paragraph.ApplyTokens(style.tokens.paragraph);
        // Without a background mark, the run starts from the paragraph's shading.
        if ((style.tokens.run.marks & StyleMask::Background) == 0)
            style.resolved.run.shading = style.resolved.paragraph.shading;
    }
    style.resolved.run.ApplyTokens(style.tokens.run, ToggleMode::Toggle);
}

uint32_t FindBase(const StyleSheet& styles, const StyleRecord& style)
{
    if (style.basedOn.empty() || style.type == StyleType::numbering || style.type == UnknownStyleType)
        return 0;
    const uint32_t base = styles.FindStyleById(style.basedOn);
    // A base of another type counts as none.
    return base != 0 && styles[base].type == style.type ? base : 0;
}

// Climbs to the first base that is resolved, and resolves on the way back. A cycle is cut where it would close.
void ResolveBaseChain(StyleSheet& styles, uint32_t index, std::vector<Progress>& progress)
{
    std::vector<uint32_t> chain;
    for (; index != 0 && progress[index] == Progress::Waiting; index = styles[index].basedOnIndex) {
        progress[index] = Progress::Started;
        chain.push_back(index);
        const uint32_t base = FindBase(styles, styles[index]);
        // If style 1 is based on 2 and 2 on 1, the climb from 1 finds it already started, so 2
        // loses its base and 1 still builds on 2.
        styles[index].basedOnIndex = progress[base] == Progress::Started ? 0 : base;
    }
    // Works from the back, where the furthest base stands.
    for (; !chain.empty(); chain.pop_back()) {
        StyleRecord& style = styles[chain.back()];
        if (style.basedOnIndex != 0)
            MergeBase(style, styles[style.basedOnIndex]);
        ResolveProperties(style);
        progress[chain.back()] = Progress::Resolved;
    }
}

}  // namespace

uint32_t StyleSheet::FindStyleById(std::u16string_view id) const
{
    const uint32_t* index = FindIn(indexById, id);
    return index ? *index : 0;
}

bool StyleSheet::FormatsParagraphs(uint32_t index) const
{
    return index != 0 && ((*this)[index].type == StyleType::paragraph || (*this)[index].type == StyleType::table);
}

void StyleSheet::ResolveBaseChains()
{
    // The extra element is for index 0, which stays Waiting and so never looks like a cycle.
    std::vector<Progress> progress(Count() + 1);
    for (uint32_t index = 1; index <= Count(); ++index)
        ResolveBaseChain(*this, index, progress);
}

}  // namespace kvdocx
