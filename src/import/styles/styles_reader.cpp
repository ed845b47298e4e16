/*
 * Handlers bound to the SAX dispatcher fill the style sheet while the styles part is parsed. Each
 * style element appends a record that starts from the document defaults read so far, and the
 * handlers for its children write into the last record of the sheet. Text properties go to the
 * style or to the condition being read, table properties into the style's map of conditions. When
 * the root element ends, the base chains are resolved and a default paragraph style is settled.
 */
#include "import/styles/styles_reader.h"

#include "foundation/numbers.h"
#include "import/styles/built_in_styles.h"

#include <utility>

namespace kvdocx {
namespace {

// The new record is appended after the base chains were resolved, so it brings its resolved
// properties along: the plain defaults.
void AddDefaultParagraphStyle(StyleSheet& styles)
{
    TextMap<bool> names;
    for (const StyleRecord& style : styles.records)
        names[style.name] = true;
    StyleRecord normal{.styleId = u"Normal", .name = u"Normal", .resolved = styles.defaults};
    // The number is put after the id, not after the last name tried. With Normal and Normal1
    // taken, the second pass gives Normal2.
    for (int64_t number = 1; names.contains(normal.name); ++number)
        normal.name = normal.styleId + FormatInteger(number);
    styles.records.push_back(normal);
    // If a style already has this id, the id goes on leading to that one. The default is set by
    // index, so it is the new record in either case.
    styles.indexById.try_emplace(normal.styleId, styles.Count());
    styles.defaultParagraphStyle = styles.Count();
}

// A missing attribute counts as off.
bool IsOn(const SaxDispatcher& sax, AttributeToken token)
{
    return ParseOnOffOrTrue(sax.FindAttribute(token).value_or(u"off"));
}

}  // namespace

StylesReader::StylesReader(SaxDispatcher& sax, const OpcReader& opc, FontList& fonts, StyleSheet& styles)
    : sax_(sax), opc_(opc), fonts_(fonts), styles_(styles), paragraphReader_(sax), runReader_(sax, fonts),
      tableReader_(sax)
{
}

void StylesReader::ImportStyles()
{
    // Without a part, or without its text, no handler runs, EndStyles included, so no default
    // style is added either.
    const Part* part = opc_.FindPartOfType(ContentType::Styles);
    if (const auto xml = part ? TryExtractPart(*part) : std::nullopt) {
        sax_.Dispatch(RecordXml(*xml), {NamespaceId::Wordprocessing, ElementToken::styles},
                      Bind<&StylesReader::OnStylesChild>(this), Bind<&StylesReader::EndStyles>(this));
    }
}

void StylesReader::OnStylesChild()
{
    if (sax_.WordElement() == ElementToken::docDefaults)
        sax_.EnterElement(Bind<&StylesReader::OnDocDefaultsChild>(this));
    else if (sax_.WordElement() == ElementToken::style)
        AddStyle();
}

void StylesReader::OnDocDefaultsChild()
{
    // Emptied for each child, so that a repeated element does not inherit tokens from the one
    // before it.
    defaults_ = {};
    if (sax_.WordElement() == ElementToken::pPrDefault)
        sax_.EnterElement(Bind<&StylesReader::OnParagraphDefaultChild>(this),
                          Bind<&StylesReader::EndParagraphDefaults>(this));
    else if (sax_.WordElement() == ElementToken::rPrDefault)
        sax_.EnterElement(Bind<&StylesReader::OnRunDefaultChild>(this), Bind<&StylesReader::EndRunDefaults>(this));
}

void StylesReader::OnParagraphDefaultChild()
{
    if (sax_.WordElement() == ElementToken::pPr)
        paragraphReader_.Enter(defaults_.paragraph, PropertyOrigin::Direct);
}

void StylesReader::OnRunDefaultChild()
{
    if (sax_.WordElement() == ElementToken::rPr)
        runReader_.Enter(defaults_.run, PropertyOrigin::Direct);
}

void StylesReader::EndParagraphDefaults()
{
    styles_.defaults.paragraph = {};
    styles_.defaults.paragraph.ApplyTokens(defaults_.paragraph);
}

// The theme fonts are resolved here, or no style could name a face of its own.
void StylesReader::EndRunDefaults()
{
    RunProperties& run = styles_.defaults.run;
    run.ApplyTokens(defaults_.run, ToggleMode::Assign);
    for (size_t script = 0; script < ScriptCount; ++script) {
        // The exchange reads the theme font and clears it in one step, so that only the face index
        // is left for styles to replace. A script without a theme font keeps the face it has.
        if (const ThemeFont theme = std::exchange(run.themeFonts[script], NoThemeFont); theme != NoThemeFont)
            run.fonts[script] = fonts_.ThemeFontIndex(theme);
    }
}

void StylesReader::AddStyle()
{
    // The record is appended first, so from here on Count() is its index.
    StyleRecord& style = styles_.records.emplace_back();
    style.resolved = styles_.defaults;
    style.styleId = sax_.ReadText(AttributeToken::styleId);
    // A later style with the same id still gets a record and an index, but the id does not lead to
    // it.
    styles_.indexById.try_emplace(style.styleId, styles_.Count());
    // Without the attribute the style stays a paragraph style. A value that is not recognised
    // makes it unknown, which keeps it from becoming a default below.
    if (sax_.FindAttribute(AttributeToken::type))
        style.type = sax_.ReadEnum<StyleType>(AttributeToken::type).value_or(UnknownStyleType);
    // A custom style gets no built-in number even if its id is that of a built-in style, so it
    // cannot be taken for Normal.
    if (!IsOn(sax_, AttributeToken::customStyle))
        style.builtInNumber = FindBuiltInStyle(style.styleId);
    NoteDefaultStyle(style);
    sax_.EnterElement(Bind<&StylesReader::OnStyleChild>(this));
}

// A paragraph without a style takes the one marked as the default, else Normal.
void StylesReader::NoteDefaultStyle(const StyleRecord& style)
{
    // This relies on the style being the last record. Where several styles qualify, the last one
    // wins.
    const uint32_t index = styles_.Count();
    if (style.type == StyleType::paragraph && IsOn(sax_, AttributeToken::default_))
        styles_.defaultParagraphStyle = index;
    // Kept apart from the marked default, because a marked style may still follow. EndStyles falls
    // back on it.
    if (style.type == StyleType::paragraph && style.builtInNumber == NormalStyleNumber)
        normalStyle_ = index;
    if (style.type == StyleType::character && style.builtInNumber == DefaultParagraphFontNumber)
        styles_.defaultFontStyle = index;
}

void StylesReader::OnStyleChild()
{
    StyleRecord& style = styles_.records.back();
    switch (sax_.WordElement()) {
    case ElementToken::name: Overlay(style.name, sax_.ReadVal()); break;
    case ElementToken::next: Overlay(style.next, sax_.ReadVal()); break;
    case ElementToken::basedOn:
        // A style that names itself as its base would make a chain that leads back to itself, so
        // that base is ignored.
        if (sax_.ReadVal() != style.styleId)
            Overlay(style.basedOn, sax_.ReadVal());
        break;
    case ElementToken::tblStylePr: StartCondition(); break;
    default: EnterProperties(style.tokens, UnconditionalFormat);
    }
}

void StylesReader::StartCondition()
{
    // For a condition that is not recognised no handlers are bound, and condition_ keeps its
    // value.
    if (const auto condition = sax_.ReadEnum<TableStyleCondition>(AttributeToken::type)) {
        condition_ = *condition;
        sax_.EnterElement(Bind<&StylesReader::OnConditionChild>(this), Bind<&StylesReader::EndCondition>(this));
    }
}

void StylesReader::OnConditionChild()
{
    // Text properties go to the condition and not to the style's own tokens, where they would hold
    // for the whole table.
    EnterProperties(styles_.records.back().conditions[condition_].text, condition_);
}

// What a condition states counts as stated by its style.
void StylesReader::EndCondition()
{
    // This runs once the condition's run properties are read. The marks are joined by OR, so those
    // of the style and of earlier conditions stay.
    styles_.records.back().tokens.run.marks |= CellFormatsOf(condition_).text.run.marks;
}

void StylesReader::EnterProperties(TextTokens& text, TableStyleCondition condition)
{
    constexpr PropertyOrigin Origin = PropertyOrigin::Recorded;
    switch (sax_.WordElement()) {
    case ElementToken::pPr: return paragraphReader_.Enter(text.paragraph, Origin);
    case ElementToken::rPr: return runReader_.Enter(text.run, Origin);
    // The map entry is made on demand, so a style without table, row or cell properties gets none
    // under UnconditionalFormat.
    case ElementToken::tblPr: return tableReader_.Enter(CellFormatsOf(condition).table, Origin);
    case ElementToken::trPr: return tableReader_.Enter(CellFormatsOf(condition).row, Origin);
    case ElementToken::tcPr: return tableReader_.Enter(CellFormatsOf(condition).cell, Origin);
    default: return;
    }
}

// Adding to a std::map does not move its entries, so the reference holds while other conditions
// are added.
TableStyleTokens& StylesReader::CellFormatsOf(TableStyleCondition condition)
{
    return styles_.records.back().conditions[condition];
}

void StylesReader::EndStyles()
{
    styles_.ResolveBaseChains();
    // The order of preference is the marked style, then Normal, then an added one. A sheet without
    // any styles stays empty, with index 0 as its default.
    if (styles_.defaultParagraphStyle == 0)
        styles_.defaultParagraphStyle = normalStyle_;
    if (styles_.defaultParagraphStyle == 0 && styles_.Count() != 0)
        AddDefaultParagraphStyle(styles_);
}

}  // namespace kvdocx
