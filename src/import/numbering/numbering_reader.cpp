/*
 * Fills the list definitions while the numbering part is parsed. Each handler looks at the current
 * element and either stores a value from it or enters it with a handler for its children. The
 * outer handlers leave the current definition in abstractNum_, num_, level_ and levelIndex_, where
 * the inner ones find it. A level goes through the same StartLevel and OnLevelChild whether it
 * belongs to an abstract definition or to an override.
 */
#include "import/numbering/numbering_reader.h"

namespace kvdocx {
namespace {

// A value that is neither tab nor space, or none, gives NoCharacter. A level without the element
// keeps the tab that its record starts with.
uint8_t FollowCharacterOf(std::optional<LevelSuffix> suffix)
{
    return suffix == LevelSuffix::tab ? u'\t' : suffix == LevelSuffix::space ? u' ' : ParagraphListFormat::NoCharacter;
}

}  // namespace

NumberingReader::NumberingReader(SaxDispatcher& sax, OpcReader& opc, FontList& fonts, ListDefinitions& lists)
    : sax_(sax), opc_(opc), lists_(lists), paragraphReader_(sax), runReader_(sax, fonts)
{
}

void NumberingReader::ReadNumberingPart()
{
    opc_.ParsePart(ContentType::Numbering, {NamespaceId::Wordprocessing, ElementToken::numbering},
                   Bind<&NumberingReader::OnNumberingChild>(this));
}

// Of two definitions of one thing, the first counts.
void NumberingReader::OnNumberingChild()
{
    if (sax_.WordElement() == ElementToken::abstractNum)
        StartAbstractNum();
    else if (sax_.WordElement() == ElementToken::num)
        StartNum();
}

void NumberingReader::StartAbstractNum()
{
    const auto [entry, added] =
        lists_.abstractNums.try_emplace(sax_.ReadInt(AttributeToken::abstractNumId).value_or(0));
    // Later insertions into the map do not move its entries, so the pointer stays good. A repeated
    // id is not entered, which keeps its levels out of the first definition.
    abstractNum_ = &entry->second;
    if (added)
        sax_.EnterElement(Bind<&NumberingReader::OnAbstractNumChild>(this),
                          Bind<&NumberingReader::EndAbstractNum>(this));
}

void NumberingReader::OnAbstractNumChild()
{
    // ReadLevelIndex must come first, as it sets the index that the rest uses. By default a level
    // restarts after the one directly above: index 2 gets restartLevel 2, which counted from 1 is
    // that level.
    if (sax_.WordElement() == ElementToken::lvl && ReadLevelIndex() && !abstractNum_->levels.contains(levelIndex_))
        StartLevel(abstractNum_->levels[levelIndex_] = {.restartLevel = levelIndex_});
}

void NumberingReader::StartNum()
{
    const int32_t id = sax_.ReadInt(AttributeToken::numId).value_or(0);
    // Paragraphs use id 0 for having no list, so a definition under it could not be reached.
    if (id == 0 || lists_.nums.contains(id))
        return;
    num_ = &lists_.nums[id];
    sax_.EnterElement(Bind<&NumberingReader::OnNumChild>(this));
}

void NumberingReader::OnNumChild()
{
    // For an override, try_emplace takes the place of the level, so a second one for the same
    // level is not entered.
    if (sax_.WordElement() == ElementToken::abstractNumId)
        Overlay(num_->abstractId, sax_.ReadIntVal());
    else if (sax_.WordElement() == ElementToken::lvlOverride && ReadLevelIndex() &&
             num_->overrides.try_emplace(levelIndex_).second)
        sax_.EnterElement(Bind<&NumberingReader::OnLevelOverrideChild>(this));
}

void NumberingReader::OnLevelOverrideChild()
{
    // The index is still that of the enclosing override; a level inside it does not have its own
    // index read.
    LevelOverrideRecord& record = num_->overrides[levelIndex_];
    if (sax_.WordElement() == ElementToken::startOverride)
        Overlay(record.start, sax_.ReadIntVal());
    else if (sax_.WordElement() == ElementToken::lvl)
        StartLevel(record.level.emplace());
}

bool NumberingReader::ReadLevelIndex()
{
    // The index is overwritten even when it is out of range, so a caller must not use it after
    // false.
    levelIndex_ = sax_.ReadInt(AttributeToken::ilvl).value_or(0);
    return levelIndex_ >= 0 && levelIndex_ < ListLevelCount;
}

void NumberingReader::StartLevel(ListLevelRecord& level)
{
    level_ = &level;
    sax_.EnterElement(Bind<&NumberingReader::OnLevelChild>(this), Bind<&NumberingReader::EndLevel>(this));
}

void NumberingReader::OnLevelChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::start: Overlay(level_->start, sax_.ReadIntVal()); break;
    // Assigned as read, so a result without a value replaces the decimal default.
    case ElementToken::numFmt: level_->format = sax_.ReadEnum<ListNumberFormat>(); break;
    case ElementToken::isLgl: level_->isLegal = sax_.ReadBoolVal(); break;
    case ElementToken::suff: level_->followCharacter = FollowCharacterOf(sax_.ReadEnum<LevelSuffix>()); break;
    case ElementToken::lvlText: Overlay(level_->text, sax_.ReadVal()); break;
    case ElementToken::pPr: paragraphReader_.Enter(level_->tokens.paragraph, PropertyOrigin::Recorded); break;
    case ElementToken::rPr: runReader_.Enter(level_->tokens.run, PropertyOrigin::Recorded); break;
    case ElementToken::lvlRestart:
        // A missing value compares as less than 0, so it leaves the default in place just as a
        // negative one does.
        if (sax_.ReadIntVal() >= 0)
            Overlay(level_->restartLevel, sax_.ReadIntVal());
        break;
    default: break;
    }
}

}  // namespace kvdocx
