// Counts the allocations of this program and of the filter, and fails the one that a test chooses.
// Global memory, zlib, expat and libpng all allocate through operator new, which allocations.cpp replaces.
#pragma once

#include <cstdint>

namespace kvdocx::test {

int64_t LiveAllocations();

enum class Shortage { Passing, Lasting };

// While it lives, that many allocations succeed and the next one fails. In a lasting shortage so do all later ones.
class FailingAllocation {
public:
    FailingAllocation(int64_t successes, Shortage shortage);
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
    ~FailingAllocation();

    bool Happened() const { return successes_ < 0; }
    bool FailsNext();

private:
    int64_t successes_;
    Shortage shortage_;
};

}  // namespace kvdocx::test
