/*
 * Gives the pages of one mapping different protections and checks that the range and region
 * queries follow them.
 */
#include "platform/memory_access.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kvdocx {
namespace {

TEST(MemoryAccess, FollowsTheProtectionOfEachPage)
{
    const auto page = static_cast<uint32_t>(getpagesize());
    auto* pages = static_cast<char*>(mmap(nullptr, 3 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    // The first page becomes writable, the second read-only, and the third stays closed, so one
    // byte across a border makes a range bad.
    ASSERT_EQ(mprotect(pages, page, PROT_READ | PROT_WRITE), 0);
    ASSERT_EQ(mprotect(pages + page, page, PROT_READ), 0);

    EXPECT_FALSE(platform::IsBadWriteRange(pages, page));
    EXPECT_TRUE(platform::IsBadWriteRange(pages, page + 1));
    EXPECT_FALSE(platform::IsBadReadRange(pages, 2 * page));
    EXPECT_TRUE(platform::IsBadReadRange(pages, 2 * page + 1));
    // The size counts from the address itself, not from the start of its page.
    EXPECT_EQ(platform::GetReadableRegionSize(pages + page + 10), page - 10);
    EXPECT_EQ(platform::GetReadableRegionSize(pages + 2 * page), 0U);
    EXPECT_FALSE(platform::IsBadReadRange(nullptr, 0));
    EXPECT_TRUE(platform::IsBadReadRange(nullptr, 1));
    munmap(pages, 3 * page);
}

}  // namespace
}  // namespace kvdocx
