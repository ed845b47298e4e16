// The payload of a field marker: the keyword, each argument, and each switch with its arguments, each ended by a NUL.
#pragma once

#include "hostdata/field_names.h"

namespace kvdocx {

// The instruction is what follows the keyword. The empty item that ends the list is the string's own terminator.
std::u16string BuildFieldData(FieldType type, std::u16string_view instruction);

// Between double quotes. One inside would end the argument and let the rest pass for switches, so it is replaced.
std::u16string QuoteTarget(std::u16string_view target);
std::u16string QuoteArgument(std::u16string_view text);

}  // namespace kvdocx
