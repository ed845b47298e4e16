/*
 * Passes titles through the host's info block, where each is held as a handle to global memory.
 * Reading stops at the text's NUL; writing stores a handle when the exchange option is set and
 * releases the one it replaces.
 */
#include "foundation/host_info.h"

#include "foundation/global_output.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

TEST(HostInfo, TheTitleIsReadOnlyWithinItsBlock)
{
    using namespace std::literals;
    // The first text ends at its NUL and gives "ab". The second has no NUL within its block, so
    // its title is empty instead of running past the end.
    for (const auto& [stored, title] : {std::pair{u"ab\0c"sv, u"ab"sv}, {u"ab", u""}}) {
        const auto block = BuildGlobalOutput([text = stored](ByteWriter& out) { out.WriteTable(text); }).block;
        const HostInfoBlock info{.TitleHandle = block.Handle(), .OptionFlags = KV_OPTION_EXCHANGE_TITLE};
        EXPECT_EQ(ReadExportOptions(&info).title, title);
    }
}

TEST(HostInfo, TheTitleIsReplacedOnlyOnRequest)
{
    HostInfoBlock info{};
    WriteImportResults(info, {}, NoPageColour, u"Title");
    EXPECT_TRUE(info.TitleHandle == 0);

    info.OptionFlags = KV_OPTION_EXCHANGE_TITLE;
    WriteImportResults(info, {}, NoPageColour, u"Title");
    EXPECT_EQ(ReadExportOptions(&info).title, u"Title");

    // Kept because the next write clears the field: an empty title stores no handle, yet the old
    // block must be freed.
    const KvGlobal earlier = info.TitleHandle;
    WriteImportResults(info, {}, NoPageColour, u"");
    EXPECT_TRUE(info.TitleHandle == 0);
    EXPECT_FALSE(platform::IsValidGlobal(earlier));
}

}  // namespace
}  // namespace kvdocx
