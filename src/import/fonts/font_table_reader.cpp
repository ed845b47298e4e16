/*
 * Reads the font table part and adds its named fonts to the font list. HandleFontElement starts a
 * fresh entry, the child handlers fill it in, and the end of the element adds it. Adding has to
 * wait until then, because the list looks at the character set, pitch and signature when it takes
 * an entry.
 */
#include "import/fonts/font_table_reader.h"

#include "foundation/numbers.h"
#include "hostdata/font_classes.h"
#include "import/properties/overlay.h"

namespace kvdocx {

void FontTableReader::ReadFontTable()
{
    opc_.ParsePart(ContentType::FontTable, {NamespaceId::Wordprocessing, ElementToken::fonts},
                   Bind<&FontTableReader::HandleFontElement>(this));
}

void FontTableReader::HandleFontElement()
{
    const std::u16string_view face = sax_.ReadText(AttributeToken::name);
    if (sax_.WordElement() != ElementToken::font || face.empty())
        return;
    // Starting over keeps the values of the previous font from leaking into one that leaves some
    // out.
    entry_ = ImportFontEntry(face);
    sax_.EnterElement(Bind<&FontTableReader::HandleFontChild>(this), Bind<&FontTableReader::AddFontEntry>(this));
}

void FontTableReader::HandleFontChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::sig: ReadSignature(); break;
    case ElementToken::charset: ReadCharset(); break;
    case ElementToken::family: ReadFamily(); break;
    case ElementToken::pitch: ReadPitch(); break;
    default: break;
    }
}

void FontTableReader::ReadCharset()
{
    // The value is hexadecimal with at most two digits: "CC" gives 204. Without a readable value
    // the default stays.
    uint8_t& charset = entry_.record.attributes.charset;
    charset =
        static_cast<uint8_t>(ParseHexDigits(sax_.ReadText(AttributeToken::val), 2 * sizeof charset).value_or(charset));
}

void FontTableReader::ReadFamily()
{
    // Family and pitch share this byte. Each reader keeps the bits of the other, so their elements
    // may come in any order. The value auto leaves the family as it was.
    uint8_t& bits = entry_.record.attributes.pitchAndFamily;
    if (const auto family = sax_.ReadEnum<FontFamily>(); family && family != FontFamily::auto_)
        bits = (bits & PitchAndFamily::PitchMask) | FamilyBits[static_cast<size_t>(*family)];
}

void FontTableReader::ReadPitch()
{
    uint8_t& bits = entry_.record.attributes.pitchAndFamily;
    if (const auto pitch = sax_.ReadEnum<FontPitch>())
        bits = (bits & PitchAndFamily::FamilyMask) | PitchBits[static_cast<size_t>(*pitch)];
}

void FontTableReader::ReadSignature()
{
    const auto read = [this](AttributeToken token) {
        return ParseHexDigits(sax_.ReadText(token), 2 * sizeof(uint32_t));
    };
    using enum AttributeToken;
    // The words are parsed one by one, so an unreadable one does not spoil the rest. FontSelector
    // uses the first code page word, csb0.
    Overlay(entry_.signature.unicodeSubsets, std::array{read(usb0), read(usb1), read(usb2), read(usb3)});
    Overlay(entry_.signature.codePages, std::array{read(csb0), read(csb1)});
}

}  // namespace kvdocx
