// The result code that a call of a lower layer would give the host.
#pragma once

#include "foundation/error.h"

#include <stdexcept>

namespace kvdocx {

ResultCode ResultOf(const auto& work)
{
    try {
        work();
        return ResultCode::Success;
    } catch (const CFError& error) {
        return error.code;
    } catch (const std::out_of_range&) {
        return ResultCode::InternalFailure;
    }
}

}  // namespace kvdocx
