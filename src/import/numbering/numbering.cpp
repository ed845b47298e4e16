#include "import/numbering/numbering.h"

#include "foundation/narrow.h"
#include "foundation/symbol_font.h"
#include "hostdata/document_records.h"
#include "hostdata/number_formats.h"

#include <utility>

namespace kvdocx {
namespace {

using List = ParagraphListFormat;

// Removes the longest start of the text that the suffix ends with.
std::u16string_view WithoutOverlap(std::u16string_view text, std::u16string_view suffix)
{
    size_t length = std::min(text.size(), suffix.size());
    while (!suffix.ends_with(text.substr(0, length)))
        --length;
    return text.substr(length);
}

void SetAffixes(List& list, NumberAffix prefix, NumberAffix suffix, bool withStrings)
{
    list.prefix = withStrings ? prefix.string : 0;
    list.suffix = withStrings ? suffix.string : 0;
    list.characterBefore = list.prefix != 0 ? u'\0' : prefix.character;
    list.characterAfter = list.suffix != 0 ? u'\0' : suffix.character;
}

void ContinueUnlessRestarted(List& list)
{
    if ((list.flags & List::Restart) == 0)
        list.flags |= List::Continue;
}

}  // namespace

Numbering::Numbering(ListDefinitions& lists, const FontSelector& fonts, Story& story, WorkingProperties& working,
                     TextWriter& text, uint16_t hostVersion)
    : lists_(lists), fonts_(fonts), story_(story), working_(working), text_(text), hostVersion_(hostVersion),
      counters_(lists)
{
}

bool Numbering::HasListReference(const ParagraphProperties& paragraph)
{
    return paragraph.numId != 0 && paragraph.level >= 0 && paragraph.level < ListLevelCount;
}

const NumRecord* Numbering::FindNum(const ParagraphProperties& paragraph) const
{
    return HasListReference(paragraph) ? FindIn(lists_.nums, paragraph.numId) : nullptr;
}

void Numbering::ApplyNumbering()
{
    if (std::exchange(working_.numberingApplied, true) || !HasListReference(working_.paragraph))
        return;
    const int32_t level = working_.paragraph.level;
    // Even a list that does not exist ends what the paragraphs before showed at this level and below.
    std::fill(lastNumbered_.begin() + level, lastNumbered_.end(), NumberedLevel());
    const NumRecord* num = FindNum(working_.paragraph);
    const auto item = num ? counters_.CountParagraph(*num, level) : std::nullopt;
    if (!item)
        return;

    working_.paragraph.ApplyTokens(item->level->tokens.paragraph);
    List list = BuildListFormat(*item, level, PrefixAfterHigherLevel(*item, num->abstractId, level), working_.run,
                                ToggleMode::Assign);
    if (item->IsNumbered()) {
        lastNumbered_[level] = {num->abstractId, item->level};
        ContinueHostRun(list, num->abstractId);
    }
    // A level that shows no number, by its format or for want of a placeholder of its own, shows its text.
    if (item->Format() == ListNumberFormat::none || (item->IsNumbered() && !item->level->ownPlaceholder))
        InsertLevelText(*item->level);
    SetParagraphList(list);
}

// What the host cannot show as a list keeps its follow character as text.
void Numbering::SetParagraphList(const ParagraphListFormat& list)
{
    if (list.IsList()) {
        working_.pendingFormat.list = list;
        story_.hasListFormats = true;
    } else if (list.followCharacter != List::NoCharacter) {
        text_.AppendCharacter(list.followCharacter);
    }
}

ParagraphListFormat Numbering::ApplyNumberingToStyle(TextProperties& style)
{
    const NumRecord* num = FindNum(style.paragraph);
    const int32_t level = style.paragraph.level;
    const auto item = num ? ListCounters(lists_).CountParagraph(*num, level) : std::nullopt;
    if (!item)
        return {};
    style.paragraph.ApplyTokens(item->level->tokens.paragraph);
    List list = BuildListFormat(*item, level, item->level->prefix, style.run, ToggleMode::Toggle);
    if (item->IsNumbered())
        ContinueUnlessRestarted(list);
    return list.IsList() ? list : List();
}

ParagraphListFormat Numbering::BuildListFormat(const ListItem& item, int32_t level, NumberAffix prefix,
                                               const RunProperties& paragraphRun, ToggleMode mode) const
{
    const ListLevelRecord& record = *item.level;
    List list{.level = static_cast<int16_t>(level + 1),
              .followCharacter = record.followCharacter,
              .flags = item.restarts ? uint16_t{List::Restart} : uint16_t{0}};
    if (item.IsNumbered() && record.ownPlaceholder) {
        list.kind = HostListKindOf(item.Format());
        list.counter = item.number > 0 && item.number <= UINT16_MAX ? static_cast<uint16_t>(item.number) : 1;
        SetAffixes(list, prefix, record.suffix, hostVersion_ >= HostVersion1500);
        const bool outline = record.showsHigherLevels || (level == 0 && item.list && item.list->showsHigherLevels);
        if (hostVersion_ >= HostVersion1500)
            list.flags |= outline ? List::ShowHigherLevels : List::OwnNumberOnly;
    } else if (const auto bullet = record.BulletCharacter(); bullet && item.Format() == ListNumberFormat::bullet) {
        RunProperties run = paragraphRun;
        run.ApplyTokens(record.tokens.run, mode);
        SetBulletCharacter(list, *bullet, run);
        list.bulletSize = run.size == paragraphRun.size ? List::ParagraphBulletSize
                                                        : Saturate<int16_t>(int64_t{run.size} * TwipsPerHalfPoint);
    }
    return list;
}

// The host draws every bullet in the Symbol font.
void Numbering::SetBulletCharacter(ParagraphListFormat& list, char16_t character, const RunProperties& run) const
{
    const FontRecord& font = fonts_.Fonts()[fonts_.Choose(run, character, {}).font].record;
    const char16_t code = font.Face() == u"Symbol"                     ? character
                          : font.attributes.charset == Charset::Symbol ? u'\0'
                                                                       : MapUnicodeToSymbolFont(character);
    list.kind = HostListKind::Bullet;
    list.bullet = code != 0 ? static_cast<uint8_t>(code) : List::DefaultBullet;
}

// The number above is shown with its own suffix. Once the list has numbered a paragraph at the level above, that is
// the suffix of the list's own level, as a document written from the block has it; before, it is the suffix of the
// paragraph above, whichever list that came from, unless the text goes on after the own level's suffix: a document
// written from the block puts that suffix before the prefix, which stays what it was.
//   above "%1)" of another list, own levels "%1." and "%1.%2."   ->  prefix "."
//                                written as "%1." and "%1..%2."  ->  prefix "."
NumberAffix Numbering::PrefixAfterHigherLevel(const ListItem& item, int32_t abstractId, int32_t level)
{
    if (!item.level->showsHigherLevels)
        return item.level->prefix;
    const NumberedLevel& above = lastNumbered_[level - 1];
    const bool fromOtherList = above.record && above.abstractId != abstractId && !item.higherLevelNumbered;
    const std::u16string_view text = item.level->TextBeforeOwnNumber();
    std::u16string_view prefix = WithoutOverlap(text, SuffixText(item.higherLevel));
    const bool goesOnAfterOwnSuffix = !prefix.empty() && prefix.size() < text.size();
    if (fromOtherList && !goesOnAfterOwnSuffix)
        prefix = WithoutOverlap(text, SuffixText(above.record));
    return NumberAffix::Before(prefix, lists_.strings);
}

std::u16string_view Numbering::SuffixText(const ListLevelRecord* level) const
{
    if (!level)
        return {};
    const NumberAffix& suffix = level->suffix;
    return suffix.string != 0 ? lists_.strings[suffix.string] : std::u16string_view(&suffix.character, 1);
}

void Numbering::InsertLevelText(const ListLevelRecord& level)
{
    const RunProperties saved = working_.run;
    working_.run.ApplyTokens(level.tokens.run, ToggleMode::Assign);
    text_.InsertText(level.LeadingText());
    working_.run = saved;
    text_.SelectFontForParagraphMark();
}

void Numbering::ContinueHostRun(ParagraphListFormat& list, int32_t abstractId)
{
    HostRun& run = hostRuns_[list.level - 1][static_cast<size_t>(list.kind)];
    const bool interrupted = run.abstractId != abstractId || (list.flags & List::Restart) != 0 ||
                             (run.last != 0 && list.counter != run.last + 1);
    if (interrupted && run.abstractId)
        list.flags |= List::Restart;
    run = {abstractId, interrupted || run.last == 0 ? list.counter : run.first, list.counter};
    list.counter = run.first;

    for (auto& deeperLevel : std::span(hostRuns_).subspan(list.level)) {
        for (HostRun& deeper : deeperLevel)
            deeper = {interrupted ? std::nullopt : deeper.abstractId};
    }
    ContinueUnlessRestarted(list);
}

void Numbering::ResetPartState()
{
    counters_.ResetListStates();
    hostRuns_ = {};
    lastNumbered_ = {};
}

}  // namespace kvdocx
