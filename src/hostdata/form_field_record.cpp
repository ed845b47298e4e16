/*
 * Turns the settings of a form field into the text of its marker, in the long form that Parse
 * reads back. BuildFormFieldData writes the common settings first and then those of the field's
 * type, all through one ItemWriter that gathers the string. Most settings that equal their unset
 * value are left out, because reading starts from the same defaults.
 */
#include "hostdata/form_field_record.h"

#include "foundation/numbers.h"
#include "foundation/text.h"

namespace kvdocx {
namespace {

class ItemWriter {
public:
    explicit ItemWriter(FieldType type) : data_(KeywordOf(type)) { data_ += u'\0'; }

    // Ampersands are replaced before quotes, or the one in &quot; would be escaped again. The
    // value a & "b" becomes a &amp; &quot;b&quot;.
    void Add(std::u16string_view name, std::u16string_view value)
    {
        ((data_ += u"w:") += name) += u" w:val=\"" + ReplaceAll(ReplaceAll(value, u'&', u"&amp;"), u'"', u"&quot;");
        (data_ += u'"') += u'\0';
    }

    void AddFlag(std::u16string_view name, bool value) { Add(name, value ? u"true" : u"false"); }

    void AddText(std::u16string_view name, std::u16string_view value)
    {
        if (!value.empty())
            Add(name, value);
    }

    void AddNumber(std::u16string_view name, uint32_t value, uint32_t unset = 0)
    {
        if (value != unset)
            Add(name, FormatInteger(value));
    }

    void AddHelp(const std::u16string& name, const FormFieldRecord::Help& help)
    {
        // The attribute travels as part of the name and so lands before w:val, where ReadLongForm
        // accepts it.
        AddText(help.isLiteral ? name : name + u" w:type=\"autotext\"", help.text);
    }

    std::u16string Take() { return std::move(data_); }

private:
    std::u16string data_;
};

void AddTextInputItems(ItemWriter& items, const FormFieldRecord& field)
{
    items.AddText(u"default", field.defaultText);
    items.AddText(u"format", field.format);
    items.AddNumber(u"maxLength", field.maxLength);
    items.Add(u"type", Widen(NameOf(field.textType)));
}

void AddCheckBoxItems(ItemWriter& items, const FormFieldRecord& field)
{
    if (field.defaultChoice != 0)
        items.AddFlag(u"default", true);
    // An unchecked box is written as false; only an unstated result is left out.
    if (field.result != FormFieldRecord::NoResult)
        items.AddFlag(u"checked", field.result != 0);
    items.AddNumber(u"size", field.size);
    // Has to follow size, since reading a size clears sizeAuto and this item then restores the
    // true setting.
    items.AddFlag(u"sizeAuto", field.sizeAuto);
}

void AddDropDownItems(ItemWriter& items, const FormFieldRecord& field)
{
    for (const std::u16string& entry : field.listEntries)
        items.Add(u"listEntry", entry);
    items.AddNumber(u"default", field.defaultChoice);
    // Entry 0 is a real result and is written, whereas a default of 0 is left out above.
    items.AddNumber(u"result", field.result, FormFieldRecord::NoResult);
}

}  // namespace

std::u16string FormFieldRecord::BuildFormFieldData(FieldType type) const
{
    ItemWriter items(type);
    items.AddText(u"name", name);
    items.AddFlag(u"enabled", enabled);
    items.AddFlag(u"calcOnExit", calcOnExit);
    items.AddText(u"entryMacro", entryMacro);
    items.AddText(u"exitMacro", exitMacro);
    items.AddHelp(u"helpText", helpText);
    items.AddHelp(u"statusText", statusText);
    if (type == FieldType::FormText)
        AddTextInputItems(items, *this);
    else if (type == FieldType::FormCheckBox)
        AddCheckBoxItems(items, *this);
    else
        AddDropDownItems(items, *this);
    return items.Take();
}

}  // namespace kvdocx
