/*
 * Fills one FormFieldRecord from the children of the w:fldChar that begins a field. StartField
 * empties the record and enters the element; from there each handler accepts its own level and
 * passes deeper elements on, down to the check box, drop-down list or text input. The record stays
 * valid until the next StartField or Clear, so it must be used before another field starts.
 */
#include "import/fields/form_field_reader.h"

#include "foundation/numbers.h"
#include "foundation/vocabulary/enum_values.h"
#include "import/properties/overlay.h"

namespace kvdocx {

void FormFieldReader::StartField()
{
    // A field without w:ffData thus ends up with an empty record instead of the previous field's.
    Clear();
    sax_.EnterElement(Bind<&FormFieldReader::OnFieldCharChild>(this));
}

void FormFieldReader::OnFieldCharChild()
{
    if (sax_.WordElement() != ElementToken::ffData)
        return;
    // A second w:ffData replaces the first as a whole and is not merged with it.
    Clear();
    sax_.EnterElement(Bind<&FormFieldReader::OnFormFieldDataChild>(this));
}

void FormFieldReader::OnFormFieldDataChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::name: Overlay(record_.name, sax_.ReadVal()); break;
    case ElementToken::enabled: record_.enabled = sax_.ReadBoolVal(); break;
    case ElementToken::calcOnExit: record_.calcOnExit = sax_.ReadBoolVal(); break;
    case ElementToken::entryMacro: Overlay(record_.entryMacro, sax_.ReadVal()); break;
    case ElementToken::exitMacro: Overlay(record_.exitMacro, sax_.ReadVal()); break;
    case ElementToken::helpText: ReadHelp(record_.helpText); break;
    case ElementToken::statusText: ReadHelp(record_.statusText); break;
    case ElementToken::checkBox: sax_.EnterElement(Bind<&FormFieldReader::OnCheckBoxChild>(this)); break;
    case ElementToken::ddList: sax_.EnterElement(Bind<&FormFieldReader::OnDropDownChild>(this)); break;
    case ElementToken::textInput: sax_.EnterElement(Bind<&FormFieldReader::OnTextInputChild>(this)); break;
    default: break;
    }
}

void FormFieldReader::ReadHelp(FormFieldRecord::Help& help)
{
    // A missing type counts as text, while an unknown one yields no value, and the help read so
    // far stays.
    const auto type = FindValue<HelpTextType>(sax_.FindAttribute(AttributeToken::type).value_or(u"text"));
    // The flag stored with the text is true for literal text and false for the other kind.
    if (const std::u16string_view text = sax_.ReadText(AttributeToken::val); type && !text.empty())
        help = {std::u16string(text), type == HelpTextType::text};
}

void FormFieldReader::OnCheckBoxChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::sizeAuto: record_.sizeAuto = sax_.ReadBoolVal(); break;
    // The same two members serve the drop-down list, which puts numbers in them; here they hold a
    // yes or no.
    case ElementToken::checked: record_.result = sax_.ReadBoolVal(); break;
    case ElementToken::default_: record_.defaultChoice = sax_.ReadBoolVal(); break;
    case ElementToken::size:
        if (const auto size = sax_.ReadVal()) {
            record_.size = ParseIntPlain(*size);
            // A given size switches automatic sizing off, so of w:size and w:sizeAuto the one read
            // last decides. A w:size without a value changes neither.
            record_.sizeAuto = false;
        }
        break;
    default: break;
    }
}

void FormFieldReader::OnDropDownChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::default_: Overlay(record_.defaultChoice, sax_.ReadIntVal()); break;
    case ElementToken::result: Overlay(record_.result, sax_.ReadIntVal()); break;
    case ElementToken::listEntry:
        // The order of reading is kept, because the list's result and default are positions in it.
        if (const auto entry = sax_.ReadVal())
            record_.listEntries.emplace_back(*entry);
        break;
    default: break;
    }
}

void FormFieldReader::OnTextInputChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::maxLength: Overlay(record_.maxLength, sax_.ReadIntVal()); break;
    // A missing or unknown type is read as regular text.
    case ElementToken::type: record_.textType = sax_.ReadEnum<TextInputType>().value_or(TextInputType::regular); break;
    case ElementToken::default_: Overlay(record_.defaultText, sax_.ReadVal()); break;
    case ElementToken::format: Overlay(record_.format, sax_.ReadVal()); break;
    default: break;
    }
}

}  // namespace kvdocx
