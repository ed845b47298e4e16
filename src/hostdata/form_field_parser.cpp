// Reads the items of a form field, in the long form  w:name w:val="a &amp; b"  or the short one  \name "a & b".
#include "hostdata/form_field_record.h"

#include "foundation/numbers.h"
#include "foundation/text.h"

namespace kvdocx {
namespace {

// In lower case, in which they are compared.
KV_VOCABULARY(FormFieldAttribute, FormFieldAttributeTable, calconexit, checked, default_, enabled, entrymacro,
              exitmacro, format, helptext, listentry, maxlength, name, result, size, sizeauto, statustext, type);

// The assertion below holds the table to its order, so a new entity goes in at its sorted place
// and not at the end.
constexpr NamedValue XmlEntityTable[] = {{"amp", u'&'}, {"apos", u'\''}, {"gt", u'>'},
                                         {"lt", u'<'},  {"nbsp", 0xA0},  {"quot", u'"'}};
static_assert(IsSorted(XmlEntityTable));

// 0 when it cannot be decoded.
char16_t DecodeXmlEntity(std::u16string_view name)
{
    if (!SkipPrefix(name, u"#"))
        return static_cast<char16_t>(FindNamedValue(name, XmlEntityTable).value_or(0));
    // An empty number, as in &#;, and a hexadecimal one, as in &#x41;, count as undecodable, so
    // the caller keeps their text as it stands.
    if (name.empty() || !std::ranges::all_of(name, IsAsciiDigit))
        return 0;
    const int32_t code = ParseIntSaturated(name);
    // Control characters and codes beyond 16 bits become a visible X: &#65; gives A, but &#9; and
    // &#70000; give X. As &#0; gives X too, 0 is left to mean failure.
    return code < u' ' || code > UINT16_MAX ? u'X' : static_cast<char16_t>(code);
}

// Decodes in one pass and does not look again at what it has decoded, so &amp;lt; gives &lt; and
// not <. An ampersand that starts no known entity is copied like any other character.
std::u16string DecodeEntities(std::u16string_view text)
{
    std::u16string result;
    while (!text.empty()) {
        // The search stops at the next ampersand as well as at a semicolon. In "a & b &lt; c" the
        // first ampersand therefore stays literal and &lt; is still decoded.
        const size_t end = text.front() == u'&' ? text.find_first_of(u"&;", 1) : text.npos;
        const char16_t decoded =
            end != text.npos && text[end] == u';' ? DecodeXmlEntity(text.substr(1, end - 1)) : u'\0';
        result += decoded != 0 ? decoded : text.front();
        text.remove_prefix(decoded != 0 ? end + 1 : 1);
    }
    return result;
}

// Control characters count as blanks too. The view itself is shortened and returned, so that calls
// can be nested.
std::u16string_view& SkipBlanks(std::u16string_view& text)
{
    TakeWhile(text, [](char16_t c) { return c <= u' '; });
    return text;
}

// The blanks are gone even when no prefix follows. Parse relies on this to find the backslash of a
// short item behind leading blanks.
bool SkipNamespacePrefix(std::u16string_view& text)
{
    return SkipPrefix(SkipBlanks(text), u"w:") || SkipPrefix(text, u"W:");
}

std::u16string TakeName(std::u16string_view& text)
{
    return ToLowerAscii(TakeWhile(text, IsAsciiLetter));
}

// An item without a value is not the same as one with an empty value: as a flag, the former means
// true, so a bare \enabled switches the setting on.
struct Item {
    std::optional<std::u16string> value;
    bool isAutoText = false;

    std::optional<bool> Flag() const { return value ? ParseOnOffValue(ToLowerAscii(*value)) : true; }

    std::optional<uint32_t> Number() const
    {
        // Text that starts with neither a sign nor a digit is no number, and neither is a negative
        // one. Both leave the setting as it was.
        if (!value || value->find_first_of(u"+-0123456789") != 0 || ParseIntSaturated(*value) < 0)
            return std::nullopt;
        return ParseIntSaturated(*value);
    }

    // A number beyond the last entry of a list gives the other one.
    std::optional<uint32_t> Choice(uint32_t beyond) const
    {
        // A missing number compares as less than NoResult and so stays missing. With 25 entries at
        // most, 24 is the last valid index; 30 gives 0 for a default but NoResult for a result.
        return Number() >= FormFieldRecord::NoResult ? beyond : Number();
    }

    std::optional<FormFieldRecord::Help> Help() const
    {
        return value ? std::optional(FormFieldRecord::Help{*value, !isAutoText && !value->empty()}) : std::nullopt;
    }
};

// Reads attributes in any order until one is malformed or lacks its prefix, and keeps what it has
// by then. Attributes other than val and type are passed over.
Item ReadLongForm(std::u16string_view text)
{
    Item item;
    while (SkipNamespacePrefix(text)) {
        const std::u16string name = TakeName(text);
        // The test for a quote also fails at the end of the text, so front() below has a character
        // to read.
        if (name.empty() || !SkipPrefix(SkipBlanks(text), u"=") || SkipBlanks(text).find_first_of(u"\"'") != 0)
            break;
        const char16_t quote = text.front();
        text.remove_prefix(1);
        // The value is cut at its quote before it is decoded; the other way round, a &quot; inside
        // it would end it early.
        const std::u16string value = DecodeEntities(TakeUntil(text, quote));
        if (name == u"val")
            item.value = value;
        else if (name == u"type")
            item.isAutoText = ToLowerAscii(value) == u"autotext";
    }
    return item;
}

// Entities are not decoded in this form. A quoted value runs to the next quote and an unquoted one
// to the first space.
Item ReadShortForm(std::u16string_view text)
{
    if (SkipBlanks(text).empty())
        return {};
    const char16_t end = SkipPrefix(text, u"\"") ? u'"' : u' ';
    return {std::u16string(TakeUntil(text, end))};
}

// Settings start with the defaults of FormFieldRecord, and an item that cannot be understood
// leaves them alone.
void Assign(auto& setting, const auto& value)
{
    if (value)
        setting = *value;
}

void ApplyCommonItem(FormFieldRecord& field, FormFieldAttribute name, const Item& item)
{
    switch (name) {
    case FormFieldAttribute::calconexit: return Assign(field.calcOnExit, item.Flag());
    case FormFieldAttribute::enabled: return Assign(field.enabled, item.Flag());
    case FormFieldAttribute::entrymacro: return Assign(field.entryMacro, item.value);
    case FormFieldAttribute::exitmacro: return Assign(field.exitMacro, item.value);
    case FormFieldAttribute::format: return Assign(field.format, item.value);
    case FormFieldAttribute::helptext: return Assign(field.helpText, item.Help());
    case FormFieldAttribute::statustext: return Assign(field.statusText, item.Help());
    case FormFieldAttribute::name: return Assign(field.name, item.value);
    case FormFieldAttribute::size:
        // A readable size turns automatic sizing off, but an unreadable one changes nothing. For a
        // check box, a sizeauto item that comes later can turn it on again.
        field.sizeAuto = field.sizeAuto && !item.Number();
        return Assign(field.size, item.Number());
    default: return;
    }
}

void ApplyTextInputItem(FormFieldRecord& field, FormFieldAttribute name, const Item& item)
{
    switch (name) {
    case FormFieldAttribute::default_: return Assign(field.defaultText, item.value);
    case FormFieldAttribute::maxlength: return Assign(field.maxLength, item.Number());
    case FormFieldAttribute::type: return Assign(field.textType, FindValue<TextInputType>(item.value.value_or(u"")));
    default: return ApplyCommonItem(field, name, item);
    }
}

void ApplyCheckBoxItem(FormFieldRecord& field, FormFieldAttribute name, const Item& item)
{
    // Without a checked item, result stays NoResult, which keeps "not stated" apart from an
    // unchecked 0.
    switch (name) {
    case FormFieldAttribute::checked: return Assign(field.result, item.Flag());
    case FormFieldAttribute::default_: return Assign(field.defaultChoice, item.Flag());
    case FormFieldAttribute::sizeauto: return Assign(field.sizeAuto, item.Flag());
    default: return ApplyCommonItem(field, name, item);
    }
}

void ApplyDropDownItem(FormFieldRecord& field, FormFieldAttribute name, const Item& item)
{
    switch (name) {
    case FormFieldAttribute::default_: return Assign(field.defaultChoice, item.Choice(0));
    case FormFieldAttribute::result: return Assign(field.result, item.Choice(FormFieldRecord::NoResult));
    case FormFieldAttribute::listentry:
        // Entries are appended as they come, duplicates included, since default and result refer
        // to them by position.
        if (item.value)
            field.listEntries.push_back(*item.value);
        return;
    default: return ApplyCommonItem(field, name, item);
    }
}

}  // namespace

// One function is chosen for the whole payload, and each passes the names it does not treat itself
// to ApplyCommonItem. Any type but a text input or check box is read as a drop-down list.
FormFieldRecord FormFieldRecord::Parse(FieldType type, std::u16string_view data)
{
    const auto apply = type == FieldType::FormText       ? ApplyTextInputItem
                       : type == FieldType::FormCheckBox ? ApplyCheckBoxItem
                                                         : ApplyDropDownItem;
    FormFieldRecord field;
    // Drops the keyword, which is not compared with the type.
    TakeUntil(data, u'\0');
    while (!data.empty()) {
        std::u16string_view text = TakeUntil(data, u'\0');
        const bool longForm = SkipNamespacePrefix(text);
        if (!longForm)
            SkipPrefix(text, u"\\");
        const std::u16string name = TakeName(text);
        // Two NULs in a row give an item without a name, which ends the list. An unknown name is
        // only skipped.
        if (name.empty())
            break;
        if (const auto known = FindValue<FormFieldAttribute>(name))
            apply(field, *known, longForm ? ReadLongForm(text) : ReadShortForm(text));
    }
    return field;
}

}  // namespace kvdocx
