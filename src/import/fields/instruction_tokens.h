// The arguments in the instructions of HYPERLINK and SYMBOL fields.
#pragma once

#include "foundation/text.h"

namespace kvdocx {

// Between double or single quotes, or up to the next space. Empty when a switch comes instead.
inline std::u16string_view TakeArgument(std::u16string_view& instruction)
{
    SkipSpaces(instruction);
    if (instruction.starts_with(u'\\'))
        return {};
    const char16_t end = SkipPrefix(instruction, u"\"") ? u'"' : SkipPrefix(instruction, u"'") ? u'\'' : u' ';
    return TakeUntil(instruction, end);
}

// The letter of the switch that comes next, in lower case; 0 when none does.
inline char16_t TakeSwitch(std::u16string_view& instruction)
{
    SkipSpaces(instruction);
    if (instruction.size() < 2 || instruction.front() != u'\\')
        return 0;
    const char16_t letter = ToLowerAscii(instruction.substr(1, 1)).front();
    instruction.remove_prefix(2);
    return letter;
}

}  // namespace kvdocx
