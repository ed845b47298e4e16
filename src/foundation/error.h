// The one exception type of the filter and the result codes that it carries to the exports.
#pragma once

#include <cstdint>

namespace kvdocx {

enum class ResultCode : uint16_t {
    Success = 0,
    BadInput = 1,
    InconsistentData = 2,
    OutOfMemory = 3,
    ReadFailure = 4,
    WriteFailure = 5,
    InternalFailure = 9,
    UnsupportedVersion = 10,
};

struct CFError {
    ResultCode code;
};

// The only place that throws a CFError.
[[noreturn]] void RaiseError(ResultCode code);

}  // namespace kvdocx
