// Keeps a hardware fault inside a call from ending the host's process.
#pragma once

namespace kvdocx::platform {

// Runs work(context), which must not throw, and returns false when a hardware fault cut it short.
// The frames in between are abandoned: this keeps the host alive and is no way to handle bad input.
bool RunGuarded(void (*work)(void*), void* context);

template <typename Work>
bool RunGuarded(Work work)
{
    return RunGuarded([](void* context) { (*static_cast<Work*>(context))(); }, &work);
}

}  // namespace kvdocx::platform
