// Catches the signals of hardware faults for the length of a call.
#include "platform/fault_guard.h"

#include <array>
#include <csetjmp>
#include <csignal>
#include <mutex>
#include <sys/mman.h>
#include <utility>

namespace kvdocx::platform {
namespace {

constexpr std::array FaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

thread_local sigjmp_buf* recovery = nullptr;
std::array<struct sigaction, NSIG> hostActions;

void OnFault(int signal, siginfo_t* info, void* machineState)
{
    if (recovery)
        siglongjmp(*recovery, 1);

    // The fault of another thread is the host's. Without a handler it recurs under the default action.
    const struct sigaction& host = hostActions[signal];
    if (host.sa_handler == SIG_DFL || host.sa_handler == SIG_IGN)
        sigaction(signal, &host, nullptr);
    else if (host.sa_flags & SA_SIGINFO)
        host.sa_sigaction(signal, info, machineState);
    else
        host.sa_handler(signal);
}

// Handlers belong to the process: the first call to start installs them, the last to end puts the host's back.
class FaultHandlers {
public:
    FaultHandlers()
    {
        const std::lock_guard lock(mutex_);
        if (users_++ != 0)
            return;
        struct sigaction action {};
        action.sa_sigaction = OnFault;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        for (const int signal : FaultSignals)
            sigaction(signal, &action, &hostActions[signal]);
    }

    ~FaultHandlers()
    {
        const std::lock_guard lock(mutex_);
        if (--users_ != 0)
            return;
        for (const int signal : FaultSignals)
            sigaction(signal, &hostActions[signal], nullptr);
    }

private:
    static inline std::mutex mutex_;
    static inline int users_ = 0;
};

// The handler of a stack overflow needs a stack of its own.
class SignalStack {
public:
    SignalStack() : memory_(mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))
    {
        const stack_t stack{memory_, 0, Size};
        installed_ = memory_ != MAP_FAILED && sigaltstack(&stack, &hostStack_) == 0;
    }

    ~SignalStack()
    {
        if (installed_)
            sigaltstack(&hostStack_, nullptr);
        if (memory_ != MAP_FAILED)
            munmap(memory_, Size);
    }

private:
    static constexpr size_t Size = size_t{64} * 1024;

    void* memory_;
    stack_t hostStack_{};
    bool installed_ = false;
};

}  // namespace

bool RunGuarded(void (*work)(void*), void* context)
{
    // The sanitizers must see every fault.
    if constexpr (KVDOCX_SANITIZED) {
        work(context);
        return true;
    }

    const SignalStack stack;
    const FaultHandlers handlers;
    sigjmp_buf here;
    sigjmp_buf* const outer = std::exchange(recovery, &here);
    if (sigsetjmp(here, 1) != 0) {
        recovery = outer;
        return false;
    }
    work(context);
    recovery = outer;
    return true;
}

}  // namespace kvdocx::platform
