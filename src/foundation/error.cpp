/*
 * Wraps a result code in a CFError and throws it.
 */
#include "foundation/error.h"

namespace kvdocx {

void RaiseError(ResultCode code)
{
    throw CFError{code};
}

}  // namespace kvdocx
