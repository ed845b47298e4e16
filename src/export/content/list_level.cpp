#include "export/content/list_level.h"

#include "hostdata/number_formats.h"

namespace kvdocx {
namespace {

using List = ParagraphListFormat;

// Where Windows puts the characters of symbol fonts.
constexpr char16_t SymbolRange = 0xF000;

int32_t RoundToHalfPoints(int32_t twips)
{
    return (twips + TwipsPerHalfPoint / 2) / TwipsPerHalfPoint;
}

uint32_t ResolveAffix(uint16_t index, char16_t character, const ListRequest& request, StringPool& strings)
{
    if (index > request.strings.size())
        return 0;
    if (index != 0)
        return strings.Add(CutText(request.strings[index - 1], List::MaxTextLength));
    return character > List::NoCharacter ? strings.Add({&character, 1}) : 0;
}

void SetBullet(LevelLook& look, const List& list)
{
    const bool stated = list.kind == HostListKind::Bullet;
    look.kind = HostListKind::Bullet;
    look.bullet = SymbolRange + (stated && list.bullet != 0 ? list.bullet : List::DefaultBullet);
    if (stated && list.bulletSize > 0)
        look.size = RoundToHalfPoints(list.bulletSize);
}

void SetNumber(ExportListLevel& level, const ListRequest& request, StringPool& strings)
{
    const List list = request.list;
    const FontAttributes font = request.characters.font.attributes;
    level.look.kind = list.kind;
    level.look.prefix = ResolveAffix(list.prefix, list.characterBefore, request, strings);
    level.look.suffix = ResolveAffix(list.suffix, list.characterAfter, request, strings);
    level.look.italic = font.italic != 0;
    level.look.strikeOut = font.strikeOut != 0;
    level.look.underline = font.underline & (FontAttributes::SingleUnderline | FontAttributes::DoubleUnderline |
                                             FontAttributes::WordsUnderline);
    level.start = list.counter;
    level.restarts = (list.flags & List::Restart) != 0;
    level.isOutline = (list.flags & List::ShowHigherLevels) != 0;
}

}  // namespace

std::optional<ExportListLevel> ExportListLevel::FromHost(const ListRequest& request, StringPool& strings)
{
    constexpr int32_t DefaultSize = 24;
    const bool isBullet = ListFormatName(request.list.kind) == ListNumberFormat::bullet;
    const uint32_t hostLevel = static_cast<uint16_t>(request.list.level);
    if (!isBullet && hostLevel > LevelCount)
        return std::nullopt;

    const FontAttributes font = request.characters.font.attributes;
    const bool tabFollows = request.list.followCharacter == u'\t';
    ExportListLevel level{.left = request.paragraph.leftIndent,
                          .first = request.paragraph.firstLineIndent,
                          .font = request.font,
                          .inUse = true};
    level.look = {.level = std::clamp(hostLevel, 1U, LevelCount) - 1,
                  .size = font.height < 0 ? RoundToHalfPoints(-font.height) : DefaultSize,
                  .followCharacter = request.list.followCharacter,
                  .tabLeft = tabFollows ? level.left : 0,
                  .tabFirst = tabFollows ? level.first : 0,
                  .colour = request.characters.colour,
                  .background = request.characters.background,
                  .bold = font.IsBold()};
    if (isBullet)
        SetBullet(level.look, request.list);
    else
        SetNumber(level, request, strings);
    return level;
}

ExportListLevel ExportListLevel::Default(uint32_t level, bool isBullet, StringPool& strings)
{
    constexpr int32_t IndentStep = 360;
    ExportListLevel result{
        .look = {.level = level}, .left = static_cast<int32_t>(level + 1) * IndentStep, .first = -IndentStep};
    if (isBullet)
        SetBullet(result.look, {});
    else
        result.look.suffix = strings.Add(u".");
    return result;
}

std::u16string ExportListLevel::LevelText(const StringPool& strings) const
{
    if (IsBullet())
        return {look.bullet};
    return std::u16string(strings[look.prefix])
        .append({u'%', static_cast<char16_t>(u'1' + look.level)})
        .append(strings[look.suffix]);
}

}  // namespace kvdocx
