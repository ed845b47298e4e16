/*
 * Turns the host's style records into entries with an id, a character format and a base, and
 * writes them as the styles part. The constructor fills the vector before it links the bases,
 * since a base is a pointer into that same vector, which must not grow afterwards. Writing goes
 * through the entries by number and enters the fonts and lists it meets in the tables passed in.
 */
#include "export/content/style_table.h"

#include "foundation/numbers.h"

namespace kvdocx {
namespace {

void WriteDocumentDefaults(XmlNode styles)
{
    // In half-points, so this is 12pt.
    constexpr int DefaultHalfPoints = 24;
    const XmlNode run =
        styles.AddChild(ElementToken::docDefaults).AddChild(ElementToken::rPrDefault).AddChild(ElementToken::rPr);
    run.AddChild(ElementToken::rFonts).SetAttribute(AttributeToken::ascii, "Arial");
    run.AddValue(ElementToken::sz, DefaultHalfPoints);
    styles.AddChild(ElementToken::latentStyles);
}

StyleType TypeOf(HostStyleKind kind)
{
    if (kind != HostStyleKind::Paragraph && kind != HostStyleKind::Character)
        RaiseError(ResultCode::InternalFailure);
    return kind == HostStyleKind::Paragraph ? StyleType::paragraph : StyleType::character;
}

// Every paragraph repeats its style's id, so the length must not be the document's choice.
std::u16string IdOf(const std::u16string& name, size_t number)
{
    constexpr size_t MaxLength = 253;
    if (name.size() <= MaxLength)
        return name;
    // The number keeps long names with the same beginning apart. For style 12 the suffix takes
    // three characters, so at most 250 of the name remain and the id stays within 253.
    const std::u16string suffix = u'~' + FormatInteger(static_cast<int64_t>(number));
    return std::u16string(CutText(name, MaxLength - suffix.size())) + suffix;
}

}  // namespace

RunBase RunBaseOf(const ExportStyle* style)
{
    return {style ? &style->characters : nullptr, ParagraphBaseOf(style) != nullptr};
}

const HostStyleRecord* ParagraphBaseOf(const ExportStyle* style)
{
    return style && style->entry->record.kind == HostStyleKind::Paragraph ? &style->entry->record : nullptr;
}

StyleTable::StyleTable(const DocumentPropertiesRecord& properties) : properties_(properties)
{
    styles_.reserve(properties.styles.size());
    for (const HostStyleEntry& entry : properties.styles)
        styles_.push_back({&entry, IdOf(entry.name, styles_.size() + 1), entry.CharacterFormat()});
    LinkBases();
}

const ExportStyle* StyleTable::Find(size_t number) const
{
    // Numbers count from 1. With three styles, 3 gives the last entry, while 0 and 7 both give the
    // first.
    return styles_.empty() ? nullptr : &styles_[number >= 1 && number <= styles_.size() ? number - 1 : 0];
}

// Each chain is followed until it meets a style that is linked already; a cycle is cut where it would close.
void StyleTable::LinkBases()
{
    // Holds the start of the walk that reached each style, which tells a cycle in the current walk
    // from a style that an earlier walk has dealt with.
    std::vector<std::optional<size_t>> reachedFrom(styles_.size());
    for (size_t start = 0; start < styles_.size(); ++start) {
        // Say style 1 builds on 2, 2 on 3 and 3 on 1. The walk from 1 links the first two, meets
        // its own start again and leaves 3 without a base.
        for (size_t index = start; !reachedFrom[index];) {
            reachedFrom[index] = start;
            ExportStyle& style = styles_[index];
            const ExportStyle* base = Find(style.entry->record.basedOn);
            index = static_cast<size_t>(base - styles_.data());
            // A base of a different kind is not linked either, so a chain of bases stays within
            // one kind.
            if (reachedFrom[index] == start || base->entry->record.kind != style.entry->record.kind)
                break;
            style.base = base;
        }
    }
}

void StyleTable::WriteStyles(DocumentParts& parts, FontTable& fonts, ListRegistry& lists) const
{
    if (styles_.empty())
        return;
    ExportPart& part = parts.CreatePart(u"/word/styles.xml", ContentType::Styles, RelationshipType::Styles).part;
    const XmlNode root = part.document.CreateRootElement(NamespaceId::Wordprocessing, ElementToken::styles);
    WriteDocumentDefaults(root);
    for (uint32_t number = 1; number <= styles_.size(); ++number) {
        WriteStyle(root, number, fonts, lists);
        part.SaveChildren(root);
    }
}

void StyleTable::WriteStyle(XmlNode styles, uint32_t number, FontTable& fonts, ListRegistry& lists) const
{
    const ExportStyle& style = styles_[number - 1];
    const auto& [entry, id, characters, base] = style;
    const HostStyleRecord& record = entry->record;
    const bool isParagraph = TypeOf(record.kind) == StyleType::paragraph;
    const uint32_t font = fonts.AddFont(characters.font);  // a character style's face goes into the table too

    const XmlNode node = styles.AddChild(ElementToken::style);
    node.SetAttribute(AttributeToken::type, TypeOf(record.kind)).SetAttribute(AttributeToken::styleId, id);
    // This is also the style that Find falls back on.
    if (number == 1)
        node.SetAttribute(AttributeToken::default_, 1);
    node.AddValue(ElementToken::name, entry->name);
    // Styles of the same name share an id, and with such a base the style would seem to build on
    // itself.
    if (base && base->id != id)
        node.AddValue(ElementToken::basedOn, base->id);
    // Zero stands for the style itself; a number beyond the table leads to the first style.
    if (isParagraph)
        node.AddValue(ElementToken::next, Find(record.next == 0 ? number : record.next)->id);
    node.AddChild(ElementToken::qFormat);

    if (isParagraph)
        WriteStyleParagraph(node.AddChild(ElementToken::pPr), style, font, lists);
    // A character style passes on only the mask of its record, a paragraph style the full one.
    WriteRunProperties(node.AddChild(ElementToken::rPr), characters, RunBaseOf(base),
                       isParagraph ? StyleMask::All : record.mask);
}

// A style's list gets a definition of its own.
void StyleTable::WriteStyleParagraph(XmlNode properties, const ExportStyle& style, uint32_t font,
                                     ListRegistry& lists) const
{
    const HostStyleRecord& record = style.entry->record;
    ExportParagraph paragraph{record.paragraph};
    if (record.list.list.IsList())
        paragraph.list = lists.AddStyleList(
            {record.list.list, record.paragraph, style.characters, font, properties_.strings}, style.id);
    WriteParagraphProperties(properties, paragraph, ParagraphBaseOf(style.base));
}

}  // namespace kvdocx
