// Catches structured exceptions for the length of a call.
//
// GCC has no __try, so the guard links a frame into the thread's handler chain itself. Unlike a vectored handler, a
// frame sees only what the system's own handlers further in have declined, and nothing of other threads.
#include "platform/fault_guard.h"

#include <csetjmp>
#include <malloc.h>
#include <windows.h>

namespace kvdocx::platform {
namespace {

struct GuardFrame;

EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* exception, GuardFrame* frame, CONTEXT*, void*);

// The chain starts in the first word of the thread's information block.
void* InnermostFrame()
{
    void* frame = nullptr;
    asm volatile("movl %%fs:0, %0" : "=r"(frame));
    return frame;
}

void SetInnermostFrame(void* frame)
{
    asm volatile("movl %0, %%fs:0" : : "r"(frame) : "memory");
}

// The system reads the first two fields, and accepts a frame only on the thread's stack.
struct GuardFrame {
    void* outer = InnermostFrame();
    decltype(&OnException) handler = OnException;
    volatile DWORD exceptionCode = 0;
    std::jmp_buf recovery;

    GuardFrame() { SetInnermostFrame(this); }
    GuardFrame(const GuardFrame&) = delete;
    GuardFrame& operator=(const GuardFrame&) = delete;
    ~GuardFrame() { SetInnermostFrame(outer); }
};

EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* exception, GuardFrame* frame, CONTEXT*, void*)
{
    if (exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND))
        return ExceptionContinueSearch;
    frame->exceptionCode = exception->ExceptionCode;
    // On its way longjmp unwinds the system's frames further in, which lets them release their locks.
    std::longjmp(frame->recovery, 1);
}

}  // namespace

bool RunGuarded(void (*work)(void*), void* context)
{
    GuardFrame frame;
    if (setjmp(frame.recovery) != 0) {
        // Without its guard page the next overflow would end the process.
        if (frame.exceptionCode == EXCEPTION_STACK_OVERFLOW)
            _resetstkoflw();
        return false;
    }
    work(context);
    return true;
}

}  // namespace kvdocx::platform
