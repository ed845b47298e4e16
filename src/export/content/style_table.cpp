#include "export/content/style_table.h"

#include "export/content/run_properties.h"

namespace kvdocx {
namespace {

void WriteDocumentDefaults(XmlNode styles)
{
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

}  // namespace

StyleTable::StyleTable(const DocumentPropertiesRecord& properties) : properties_(properties)
{
    styles_.reserve(properties.styles.size());
    for (const HostStyleEntry& entry : properties.styles)
        styles_.push_back({&entry, entry.CharacterFormat()});
    LinkBases();
}

const ExportStyle* StyleTable::Find(size_t number) const
{
    return styles_.empty() ? nullptr : &styles_[number >= 1 && number <= styles_.size() ? number - 1 : 0];
}

// Each chain is followed until it meets a style that is linked already; a cycle is cut where it would close.
void StyleTable::LinkBases()
{
    std::vector<std::optional<size_t>> reachedFrom(styles_.size());
    for (size_t start = 0; start < styles_.size(); ++start) {
        for (size_t index = start; !reachedFrom[index];) {
            reachedFrom[index] = start;
            ExportStyle& style = styles_[index];
            const ExportStyle* base = Find(style.entry->record.basedOn);
            index = static_cast<size_t>(base - styles_.data());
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
    for (uint32_t number = 1; number <= styles_.size(); ++number)
        WriteStyle(root, number, fonts, lists);
}

void StyleTable::WriteStyle(XmlNode styles, uint32_t number, FontTable& fonts, ListRegistry& lists) const
{
    const auto& [entry, characters, base] = styles_[number - 1];
    const HostStyleRecord& record = entry->record;
    const bool isParagraph = TypeOf(record.kind) == StyleType::paragraph;
    const uint32_t font = fonts.AddFont(characters.font);

    const XmlNode node = styles.AddChild(ElementToken::style);
    node.SetAttribute(AttributeToken::type, TypeOf(record.kind)).SetAttribute(AttributeToken::styleId, entry->name);
    if (number == 1)
        node.SetAttribute(AttributeToken::default_, 1);
    node.AddValue(ElementToken::name, entry->name);
    if (base && base->entry->name != entry->name)
        node.AddValue(ElementToken::basedOn, base->entry->name);
    if (isParagraph)
        node.AddValue(ElementToken::next, Find(record.next == 0 ? number : record.next)->entry->name);
    node.AddChild(ElementToken::qFormat);

    if (isParagraph) {
        ExportParagraph paragraph{record.paragraph};
        if (record.list.list.IsList())
            paragraph.list = lists.AddStyleList(
                {record.list.list, record.paragraph, characters, font, properties_.strings}, entry->name);
        WriteParagraphProperties(node.AddChild(ElementToken::pPr), paragraph, base ? &base->entry->record : nullptr);
    }
    const RunBase runBase{base && isParagraph ? &base->characters : nullptr, base != nullptr};
    WriteRunProperties(node.AddChild(ElementToken::rPr), characters, runBase,
                       isParagraph ? StyleMask::All : record.mask);
}

}  // namespace kvdocx
