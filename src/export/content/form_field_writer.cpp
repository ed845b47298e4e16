#include "export/content/form_field_writer.h"

#include "foundation/text.h"

namespace kvdocx {
namespace {

void WriteFlag(XmlNode parent, ElementToken token, bool on)
{
    const XmlNode node = parent.AddChild(token);
    if (!on)
        node.SetAttribute(AttributeToken::val, 0);
}

void WriteTextInput(XmlNode node, const FormFieldRecord& field)
{
    node.AddValue(ElementToken::type, field.textType);
    if (!field.defaultText.empty())
        node.AddValue(ElementToken::default_, field.defaultText);
    if (field.maxLength != 0)
        node.AddValue(ElementToken::maxLength, field.maxLength);
    if (!field.format.empty())
        node.AddValue(ElementToken::format, field.format);
}

void WriteCheckBox(XmlNode node, const FormFieldRecord& field)
{
    if (field.sizeAuto)
        node.AddChild(ElementToken::sizeAuto);
    else
        node.AddValue(ElementToken::size, field.size);
    node.AddValue(ElementToken::default_, field.defaultChoice != 0 ? 1 : 0);
    if (field.result != FormFieldRecord::NoResult)
        WriteFlag(node, ElementToken::checked, field.result != 0);
}

void WriteDropDown(XmlNode node, const FormFieldRecord& field)
{
    if (field.result != FormFieldRecord::NoResult)
        node.AddValue(ElementToken::result, field.result);
    if (field.defaultChoice != 0)
        node.AddValue(ElementToken::default_, field.defaultChoice);
    for (const std::u16string& entry : field.listEntries)
        node.AddValue(ElementToken::listEntry, entry);
}

}  // namespace

void WriteFormFieldData(XmlNode fieldChar, FieldType type, const FormFieldRecord& field)
{
    constexpr size_t MaxNameLength = 65;
    const XmlNode data = fieldChar.AddChild(ElementToken::ffData);
    data.AddValue(ElementToken::name, CutText(field.name, MaxNameLength));
    WriteFlag(data, ElementToken::enabled, field.enabled);
    WriteFlag(data, ElementToken::calcOnExit, field.calcOnExit);
    if (type == FieldType::FormText)
        WriteTextInput(data.AddChild(ElementToken::textInput), field);
    else if (type == FieldType::FormCheckBox)
        WriteCheckBox(data.AddChild(ElementToken::checkBox), field);
    else
        WriteDropDown(data.AddChild(ElementToken::ddList), field);
}

}  // namespace kvdocx
