/*
 * Replaces the global operator new and delete so that a successful allocation raises a live count
 * and the release of a non-null pointer lowers it. The throwing and array forms funnel into the
 * nothrow form, which asks the currently registered FailingAllocation whether to return null.
 */
#include "resources/allocations.h"

#include <cstdlib>
#include <new>

namespace kvdocx::test {
namespace {

int64_t live = 0;
FailingAllocation* failing = nullptr;

}  // namespace

int64_t LiveAllocations()
{
    return live;
}

FailingAllocation::FailingAllocation(int64_t successes, Shortage shortage) : successes_(successes), shortage_(shortage)
{
    failing = this;
}

FailingAllocation::~FailingAllocation()
{
    failing = nullptr;
}

bool FailingAllocation::FailsNext()
{
    // With successes_ at 2, three calls leave 1, 0 and -1, so the third one fails. A passing
    // shortage matches -1 alone, and the fourth call, at -2, succeeds again.
    --successes_;
    return shortage_ == Shortage::Lasting ? Happened() : successes_ == -1;
}

}  // namespace kvdocx::test

using namespace kvdocx::test;

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    void* memory = failing && failing->FailsNext() ? nullptr : std::malloc(size);
    live += memory != nullptr;
    return memory;
}

void* operator new(size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    live -= memory != nullptr;
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    operator delete(memory);
}

// The sanitizers have array forms of their own, which would not come here.
void* operator new[](size_t size)
{
    return operator new(size);
}

void operator delete[](void* memory) noexcept
{
    operator delete(memory);
}

void operator delete[](void* memory, size_t) noexcept
{
    operator delete(memory);
}
