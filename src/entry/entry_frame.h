// What both conversions wrap around their work, so that nothing but a result code reaches the host.
#pragma once

#include "foundation/error.h"
#include "platform/fault_guard.h"
#include "platform/module.h"
#include "platform/screen.h"

#include <new>

namespace kvdocx {

// Runs work() and turns whatever ends it, a hardware fault included, into a result code.
template <typename Work>
ResultCode RunToResult(const Work& work)
{
    struct Call {
        const Work& work;
        ResultCode result = ResultCode::InternalFailure;
    } call{work};

    const auto run = [](void* context) noexcept {
        Call& running = *static_cast<Call*>(context);
        try {
            running.work();
            running.result = ResultCode::Success;
        } catch (const CFError& error) {
            running.result = error.code;
        } catch (const std::bad_alloc&) {
            running.result = ResultCode::OutOfMemory;
        } catch (...) {
            running.result = ResultCode::InternalFailure;
        }
    };
    return platform::RunGuarded(run, &call) ? call.result : ResultCode::InternalFailure;
}

// Runs the context that create() makes with new. A fault abandons the frames inside the guard, so the context is
// owned out here; it may then be in any state, so its deletion is guarded too, and cannot change the result.
template <typename Create>
uint16_t RunConversion(const Create& create)
{
    const platform::WaitCursor cursor;
    const platform::ComScope com;
    decltype(create()) context = nullptr;
    const ResultCode result = RunToResult([&] {
        context = create();
        context->Run();
    });
    RunToResult([&] { delete context; });
    return static_cast<uint16_t>(result);
}

}  // namespace kvdocx
