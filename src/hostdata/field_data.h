// The payload of a field marker: the keyword, each argument, and each switch with its arguments, each ended by a NUL.
#pragma once

#include "hostdata/field_names.h"

namespace kvdocx {

// The instruction is what follows the keyword. The empty item that ends the list is the string's own terminator.
std::u16string BuildFieldData(FieldType type, std::u16string_view instruction);

}  // namespace kvdocx
