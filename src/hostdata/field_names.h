// The keywords of fields and the names that their instructions use.
#pragma once

#include "hostdata/format_records.h"

#include <optional>

namespace kvdocx {

// Only the types that are treated apart have names.
enum class FieldType : uint8_t {
    Unknown = 0,
    Ref = 3,
    IndexEntry = 4,
    ContentsEntry = 9,
    Page = 33,
    Symbol = 57,
    Embed = 58,
    IncludePicture = 67,
    FormText = 70,
    FormCheckBox = 71,
    Private = 77,
    FormDropDown = 83,
    Hyperlink = 88,
    Shape = 95,
};
constexpr size_t FieldTypeCount = 98;

constexpr bool IsFormField(FieldType type)
{
    return type == FieldType::FormText || type == FieldType::FormCheckBox || type == FieldType::FormDropDown;
}

// The keyword must be in upper case.
FieldType FindFieldType(std::u16string_view keyword);
std::u16string_view KeywordOf(FieldType type);

// By the argument of a \* switch.
std::optional<HostListKind> FindNumberFormat(std::u16string_view name);
// The spelling that the host knows, for the argument of a \* switch in any case or language.
std::u16string NormalizeFormatSwitchName(std::u16string_view argument);

// The bookmarks that a word processor makes for its own use.
bool IsHiddenBookmarkName(std::u16string_view name);

}  // namespace kvdocx
