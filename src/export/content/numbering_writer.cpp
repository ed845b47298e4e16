/*
 * Turns the registered lists into the numbering part: each definition becomes an abstractNum, and
 * each instance a num that points at it. Definitions and overrides both write their levels through
 * WriteListLevel. The ids are positions in the registry's containers, so the part has to be
 * written after the last list is registered. Definitions go out before instances, as the schema
 * orders them.
 */
#include "export/content/numbering_writer.h"

#include "export/content/run_properties.h"
#include "hostdata/number_formats.h"

namespace kvdocx {
namespace {

// Values up to NoCharacter give no suffix, and whatever else is not a space becomes a tab.
LevelSuffix SuffixOf(uint8_t followCharacter)
{
    if (followCharacter <= ParagraphListFormat::NoCharacter)
        return LevelSuffix::nothing;
    return followCharacter == u' ' ? LevelSuffix::space : LevelSuffix::tab;
}

// Unlike a run's, a number's underline is read bit by bit: single and double together are double.
UnderlineStyle UnderlineOf(uint8_t underline)
{
    // Tested first, so words underlining wins over double.
    if (underline & FontAttributes::WordsUnderline)
        return UnderlineStyle::words;
    if (underline & FontAttributes::DoubleUnderline)
        return UnderlineStyle::double_;
    return underline != 0 ? UnderlineStyle::single : UnderlineStyle::none;
}

// In a hierarchical list the texts of the levels above come first: if those were %1. and %2. and
// the level's own %3., the result would be %1.%2.%3. as one text. The level is passed by itself
// because it may be an override, which the definition's levels do not hold.
std::u16string ComposeLevelText(const ListDefinition& definition, const ExportListLevel& level,
                                const StringPool& strings)
{
    std::u16string text;
    for (uint32_t above = 0; definition.isHierarchical && above < level.look.level; ++above)
        text += definition.levels[above].LevelText(strings);
    return text + level.LevelText(strings);
}

void WriteIndents(XmlNode properties, const ExportListLevel& level)
{
    // With a hanging indent, the tab after the number gets a stop at the left indent, where the
    // following lines begin.
    if (level.first < 0 && level.left != 0 && level.look.followCharacter == u'\t')
        properties.AddChild(ElementToken::tabs)
            .AddValue(ElementToken::tab, TabStopKind::num)
            .SetAttribute(AttributeToken::pos, level.left);
    SetFirstLineIndent(properties.AddChild(ElementToken::ind).SetAttribute(AttributeToken::left, level.left),
                       level.first);
}

// A font or size of zero writes nothing, which leaves the number with the paragraph's own. The
// position is written even though it is 0, so that a raised paragraph mark does not raise the
// number. The elements follow the schema's order.
void WriteNumberProperties(XmlNode properties, const ExportListLevel& level, const FontTable& fonts)
{
    const LevelLook& look = level.look;
    if (level.font != 0)
        WriteFaces(properties.AddChild(ElementToken::rFonts).SetAttribute(AttributeToken::hint, FontHint::default_),
                   fonts.Face(level.font));
    WriteOnOff(properties, ElementToken::b, look.bold);
    WriteOnOff(properties, ElementToken::i, look.italic);
    WriteOnOff(properties, ElementToken::strike, look.strikeOut);
    properties.AddValue(ElementToken::color, FormatColor(look.colour));
    properties.AddValue(ElementToken::position, 0);
    if (look.size > 0)
        properties.AddValue(ElementToken::sz, look.size);
    properties.AddValue(ElementToken::u, UnderlineOf(look.underline));
    WriteShading(properties, look.background);
}

void WriteListLevel(XmlNode parent, const ExportListLevel& level, std::u16string_view text, const FontTable& fonts)
{
    const XmlNode node = parent.AddChild(ElementToken::lvl).SetAttribute(AttributeToken::ilvl, level.look.level);
    node.AddValue(ElementToken::start, level.WrittenStart());
    node.AddValue(ElementToken::numFmt, ListFormatName(level.look.kind));
    // Tested for presence, not for value: 0 is a restart level too and means that the level never
    // restarts.
    if (level.restartLevel)
        node.AddValue(ElementToken::lvlRestart, *level.restartLevel);
    if (!level.styleName.empty())
        node.AddValue(ElementToken::pStyle, level.styleName);
    node.AddValue(ElementToken::suff, SuffixOf(level.look.followCharacter));
    node.AddValue(ElementToken::lvlText, text);
    if (level.left != 0 || level.first != 0)
        WriteIndents(node.AddChild(ElementToken::pPr), level);
    if (level.inUse)
        WriteNumberProperties(node.AddChild(ElementToken::rPr), level, fonts);
}

void WriteDefinitions(ExportPart& part, XmlNode root, const ListRegistry& lists, const FontTable& fonts)
{
    // The ids count from 0, as ListInstance::definition does. A single-level definition writes
    // level 0 only, so isMultilevel must be set as soon as a deeper level is filled.
    for (size_t id = 0; const ListDefinition& definition : lists.Definitions()) {
        const XmlNode node = root.AddChild(ElementToken::abstractNum).SetAttribute(AttributeToken::abstractNumId, id++);
        node.AddValue(ElementToken::multiLevelType,
                      definition.isMultilevel ? MultiLevelType::multilevel : MultiLevelType::singleLevel);
        for (const ExportListLevel& level :
             std::span(definition.levels).first(definition.isMultilevel ? LevelCount : 1))
            WriteListLevel(node, level, ComposeLevelText(definition, level, lists.Strings()), fonts);
        part.SaveChildren(root);
    }
}

void WriteInstances(ExportPart& part, XmlNode root, const ListRegistry& lists, const FontTable& fonts)
{
    // The ids count from 1, like the numbers that AddInstance returns, since 0 in a paragraph
    // means no numbering.
    for (size_t id = 1; const ListInstance& instance : lists.Instances()) {
        const XmlNode node = root.AddChild(ElementToken::num).SetAttribute(AttributeToken::numId, id++);
        node.AddValue(ElementToken::abstractNumId, instance.definition);
        for (const auto& [index, level] : instance.overrides) {
            WriteListLevel(node.AddChild(ElementToken::lvlOverride).SetAttribute(AttributeToken::ilvl, index), level,
                           ComposeLevelText(lists.Definitions()[instance.definition], level, lists.Strings()), fonts);
        }
        part.SaveChildren(root);
    }
}

}  // namespace

void WriteNumbering(DocumentParts& parts, const ListRegistry& lists, const FontTable& fonts)
{
    // Each instance is made for a definition, so without definitions there are no instances
    // either.
    if (lists.Definitions().empty())
        return;
    ExportPart& part =
        parts.CreatePart(u"/word/numbering.xml", ContentType::Numbering, RelationshipType::Numbering).part;
    const XmlNode root = part.document.CreateRootElement(NamespaceId::Wordprocessing, ElementToken::numbering);
    WriteDefinitions(part, root, lists, fonts);
    WriteInstances(part, root, lists, fonts);
}

}  // namespace kvdocx
