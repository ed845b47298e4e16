// The device context of the whole screen, which GDI measures and renders by.
#pragma once

#include <windows.h>

namespace kvdocx::platform {

class ScreenContext {
public:
    ScreenContext() = default;
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;
    ~ScreenContext()
    {
        if (context_)
            ReleaseDC(nullptr, context_);
    }

    // Null when there is no screen.
    HDC Handle() const { return context_; }

private:
    HDC context_ = GetDC(nullptr);
};

}  // namespace kvdocx::platform
