// The kinds of list numbers, as the host and as WordprocessingML name them.
#pragma once

#include "foundation/vocabulary/enum_values.h"
#include "hostdata/format_records.h"

namespace kvdocx {

inline constexpr std::pair<HostListKind, ListNumberFormat> NumberFormats[] = {
    {HostListKind::Arabic, ListNumberFormat::decimal},
    {HostListKind::LowerLetter, ListNumberFormat::lowerLetter},
    {HostListKind::UpperLetter, ListNumberFormat::upperLetter},
    {HostListKind::UpperRoman, ListNumberFormat::upperRoman},
    {HostListKind::LowerRoman, ListNumberFormat::lowerRoman},
};

// A format that the host lacks becomes arabic.
constexpr HostListKind HostListKindOf(std::optional<ListNumberFormat> format)
{
    for (const auto& [kind, name] : NumberFormats) {
        if (name == format)
            return kind;
    }
    return HostListKind::Arabic;
}

// Whatever is not a number is a bullet.
constexpr ListNumberFormat ListFormatName(HostListKind kind)
{
    for (const auto& [number, name] : NumberFormats) {
        if (number == kind)
            return name;
    }
    return ListNumberFormat::bullet;
}

}  // namespace kvdocx
