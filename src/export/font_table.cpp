/*
 * Collects the fonts of the document under numbers that count from 1, and writes them as the font
 * table part. A face is entered once, whatever the case of its ASCII letters; later uses can
 * change only its character set. The table must be written after the last font is added, or that
 * font is missing from it.
 */
#include "export/font_table.h"

#include "export/content/run_properties.h"
#include "hostdata/font_classes.h"

namespace kvdocx {
namespace {

bool IsEastAsian(uint8_t charset)
{
    return charset == Charset::ShiftJis || charset == Charset::Hangul || charset == Charset::Gb2312 ||
           charset == Charset::Big5;
}

// A face has one character set in the table: the one that says most about how to draw it.
uint8_t ReconcileCharsets(uint8_t stored, uint8_t added)
{
    const auto overrides = [](uint8_t charset) { return charset == Charset::Default || charset == Charset::Symbol; };
    // Default and Symbol replace whatever is stored. Ansi and the East Asian sets replace only
    // what is neither of these nor East Asian: Hangul takes the place of Ansi, but Ansi does not
    // take the place of Hangul.
    if (overrides(added))
        return added;
    const bool mayReplace = added == Charset::Ansi || IsEastAsian(added);
    return mayReplace && !overrides(stored) && !IsEastAsian(stored) ? added : stored;
}

// Bits without a name get the first one, "auto" or "default".
template <Vocabulary Name>
Name NameOfBits(const auto& table, int bits)
{
    // A failed search gives the table's size, which the remainder turns into 0. The names must
    // stand in the same order as the table's entries.
    return static_cast<Name>(static_cast<size_t>(std::ranges::find(table, bits) - table.begin()) % table.size());
}

}  // namespace

FontTable::FontTable()
{
    // Being first, these get the numbers 1, 2 and 3.
    AddFontByName(u"Arial", PitchAndFamily::Swiss, Charset::Ansi);
    AddFontByName(u"Times New Roman", PitchAndFamily::Roman, Charset::Ansi);
    symbolFont_ = AddFontByName(u"Symbol", PitchAndFamily::Roman, Charset::Symbol);
}

uint32_t FontTable::AddFontByName(std::u16string_view face, uint8_t family, uint8_t charset)
{
    FontRecord font;
    font.SetFace(face);
    font.attributes.pitchAndFamily = family | PitchAndFamily::Variable;
    font.attributes.charset = charset;
    return AddFont(font);
}

uint32_t FontTable::AddFont(const FontRecord& font)
{
    // Zero means no font, as real numbers start at 1.
    if (font.Face().empty())
        return 0;
    const auto [entry, isNew] =
        byLowerCaseFace_.try_emplace(ToLowerAscii(font.Face()), static_cast<uint32_t>(fonts_.size() + 1));
    if (isNew)
        fonts_.push_back(font);
    // For a new font this compares the set with itself and changes nothing.
    FontAttributes& stored = fonts_[entry->second - 1].attributes;
    stored.charset = ReconcileCharsets(stored.charset, font.attributes.charset);
    return entry->second;
}

void FontTable::WriteFontTable(DocumentParts& parts) const
{
    ExportPart& part =
        parts.CreatePart(u"/word/fontTable.xml", ContentType::FontTable, RelationshipType::FontTable).part;
    const XmlNode root = part.document.CreateRootElement(NamespaceId::Wordprocessing, ElementToken::fonts);
    for (const FontRecord& font : fonts_) {
        const XmlNode node = root.AddChild(ElementToken::font).SetAttribute(AttributeToken::name, font.Face());
        const uint8_t bits = font.attributes.pitchAndFamily;
        node.AddValue(ElementToken::charset, FormatHexByte(font.attributes.charset));
        node.AddValue(ElementToken::family, NameOfBits<FontFamily>(FamilyBits, bits & PitchAndFamily::FamilyMask));
        node.AddValue(ElementToken::pitch, NameOfBits<FontPitch>(PitchBits, bits & PitchAndFamily::PitchMask));
    }
}

}  // namespace kvdocx
