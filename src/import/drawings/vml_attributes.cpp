#include "import/drawings/vml_attributes.h"

#include "foundation/numbers.h"
#include "foundation/text.h"
#include "foundation/vocabulary/enum_values.h"
#include "import/properties/overlay.h"
#include "import/values/colour_parsers.h"
#include "import/values/css_length.h"

namespace kvdocx {
namespace {

std::u16string_view TrimBlanks(std::u16string_view text)
{
    TakeWhile(text, [](char16_t c) { return c <= u' '; });
    while (!text.empty() && text.back() <= u' ')
        text.remove_suffix(1);
    return text;
}

// Items are separated by a comma or by blanks; between two commas stands an empty one.
std::u16string_view TakeItem(std::u16string_view& text)
{
    SkipSpaces(text);
    const std::u16string_view item = TakeWhile(text, [](char16_t c) { return c != u',' && c != u' '; });
    SkipSpaces(text);
    SkipPrefix(text, u",");
    return item;
}

std::u16string_view TakeStyleValue(std::u16string_view& style)
{
    SkipSpaces(style);
    const char16_t quote = SkipPrefix(style, u"\"") ? u'"' : SkipPrefix(style, u"'") ? u'\'' : u'\0';
    const std::u16string_view quoted = quote != 0 ? TakeUntil(style, quote) : u"";
    const std::u16string_view rest = TakeUntil(style, u';');
    return quote != 0 ? quoted : TrimBlanks(rest);
}

void SetAlignment(ShapeAxis& axis, std::u16string_view value, bool horizontal)
{
    const bool absolute = FindValue<VmlStyleValue>(value) == VmlStyleValue::absolute;
    Overlay(axis.alignment, absolute ? ShapeAlignment::Offset : FindAlignment(value, horizontal));
}

// The character is named "char" along the line, and "line" across it.
void SetBase(ShapeAxis& axis, std::u16string_view value, VmlStyleValue character)
{
    const auto base = FindValue<VmlStyleValue>(value);
    if (base == VmlStyleValue::margin)
        axis.base = ShapeBase::Margin;
    else if (base == VmlStyleValue::page)
        axis.base = ShapeBase::Page;
    else if (base == VmlStyleValue::text)
        axis.base = ShapeBase::Text;
    else if (base == character)
        axis.base = ShapeBase::Character;
}

}  // namespace

bool ParseVmlBoolean(std::u16string_view text)
{
    const auto value = FindValue<VmlBoolean>(text);
    return value != VmlBoolean::f && value != VmlBoolean::false_;
}

void VmlAttributes::ApplyCommon(const Attribute& attribute)
{
    std::u16string_view value = attribute.value;
    switch (attribute.token) {
    case AttributeToken::id: shape_.id = value; break;
    case AttributeToken::style: ApplyStyle(value); break;
    case AttributeToken::coordsize: ReadCoordinateSize(value); break;
    case AttributeToken::allowincell: shape_.mayLayOutInCell = ParseVmlBoolean(value); break;
    case AttributeToken::bullet:
    case AttributeToken::hr: shape_.dropped |= ParseVmlBoolean(value); break;
    case AttributeToken::stroked: shape_.stroked = ParseVmlBoolean(value); break;
    case AttributeToken::filled: shape_.filled = ParseVmlBoolean(value); break;
    case AttributeToken::fillcolor: Overlay(shape_.fillColour, ParseVmlColour(value)); break;
    case AttributeToken::coordorigin:
        for (ShapeAxis* axis : {&shape_.x, &shape_.y})
            axis->coordinateOrigin = ParseIntSaturated(TakeItem(value));
        break;
    case AttributeToken::strokeweight:
        if (const int32_t width = ParseCssLength(value, dpi_.vertical, DefaultUnit::Emu); width >= 0)
            shape_.borderWidth = width;
        break;
    default: break;
    }
}

void VmlAttributes::ApplyToTextBox(const Attribute& attribute)
{
    if (attribute.token == AttributeToken::id || attribute.token == AttributeToken::style)
        ApplyCommon(attribute);
    else if (attribute.token == AttributeToken::inset)
        ReadInsets(attribute.value);
    else if (attribute.token == AttributeToken::insetmode && FindValue<InsetMode>(attribute.value) != InsetMode::custom)
        shape_.insets = {};
}

void VmlAttributes::ApplyStyle(std::u16string_view style)
{
    while (!style.empty()) {
        const std::u16string_view name = TakeWhile(style, [](char16_t c) { return c != u':' && c != u';'; });
        if (SkipPrefix(style, u":"))
            ApplyStyleProperty(TrimBlanks(name), TakeStyleValue(style));
        else
            SkipPrefix(style, u";");
    }
}

void VmlAttributes::ApplyStyleProperty(std::u16string_view name, std::u16string_view value)
{
    using enum VmlStyleProperty;
    const auto property = FindValue<VmlStyleProperty>(name);
    if (!property)
        return;
    const auto distance = [value](int32_t dpi) { return ParseCssLength(value, dpi, DefaultUnit::Emu); };
    switch (*property) {
    case width: SetLength(shape_.x.size, value, dpi_.horizontal); break;
    case height: SetLength(shape_.y.size, value, dpi_.vertical); break;
    case left:
    case margin_left: SetLength(shape_.x.offset, value, dpi_.horizontal); break;
    case top:
    case margin_top: SetLength(shape_.y.offset, value, dpi_.vertical); break;
    case mso_position_horizontal: SetAlignment(shape_.x, value, true); break;
    case mso_position_vertical: SetAlignment(shape_.y, value, false); break;
    case mso_position_horizontal_relative: SetBase(shape_.x, value, VmlStyleValue::char_); break;
    case mso_position_vertical_relative: SetBase(shape_.y, value, VmlStyleValue::line); break;
    case mso_wrap_distance_left: shape_.wrapDistances.left = distance(dpi_.horizontal); break;
    case mso_wrap_distance_right: shape_.wrapDistances.right = distance(dpi_.horizontal); break;
    case mso_wrap_distance_top: shape_.wrapDistances.top = distance(dpi_.vertical); break;
    case mso_wrap_distance_bottom: shape_.wrapDistances.bottom = distance(dpi_.vertical); break;
    default: break;
    }
}

void VmlAttributes::SetLength(int32_t& length, std::u16string_view value, int32_t dpi) const
{
    if (FindValue<VmlStyleValue>(value) != VmlStyleValue::auto_)
        length = ParseCssLength(value, dpi, inGroup_ ? DefaultUnit::Plain : DefaultUnit::None);
}

// Only a group's counts; 0 stands for its own size.
void VmlAttributes::ReadCoordinateSize(std::u16string_view text)
{
    for (ShapeAxis* axis : {&shape_.x, &shape_.y})
        axis->coordinateSize = std::max(ParseIntSaturated(TakeItem(text)), 0);
}

void VmlAttributes::ReadInsets(std::u16string_view text)
{
    const auto next = [&](int32_t standard) {
        const std::u16string_view item = TakeItem(text);
        return item.empty() ? standard : std::max(ParseCssLength(item, dpi_.vertical, DefaultUnit::None), 0);
    };
    shape_.insets = {next(DefaultInsets.left), next(DefaultInsets.top), next(DefaultInsets.right),
                     next(DefaultInsets.bottom)};
}

}  // namespace kvdocx
