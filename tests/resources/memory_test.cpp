/*
 * Fails the allocations of an import and of an export one at a time, and requires a clean
 * out-of-memory result or an acceptable conversion. FailEachAllocation lets 0, 1, 2 ...
 * allocations succeed until an attempt ends without a failure having occurred, and after each
 * attempt compares the live count and the input's lock count. Attempt makes one call under a
 * FailingAllocation. The last test repeats full round trips instead and compares what the process
 * holds before and after.
 */
#include "kvdocx_host.h"
#include "resources/allocations.h"
#include "support/every_feature.h"
#include "support/filter.h"

#include <filesystem>

namespace kvdocx::test {
namespace {

class Memory : public testing::Test {
protected:
    using Conversion = std::function<uint16_t(KvGlobal input, KvGlobal* result, HostInfoBlock* info)>;
    using Check = std::function<void(std::string_view result)>;

    // The conversion must run out of memory cleanly, or else give what check() accepts.
    void FailEachAllocation(std::string_view bytes, const Conversion& convert, const Check& check) const
    {
        const host::Block input = BlockOf(bytes);
        for (const Shortage shortage : {Shortage::Passing, Shortage::Lasting}) {
            int64_t successes = 0;
            // An attempt without a failure shows that the conversion needed no more allocations
            // than it was granted: one that makes 300 ends the loop after the attempt with
            // successes at 300. HasFailure stops the loop at the first broken expectation.
            for (bool failed = true; failed && !HasFailure(); ++successes) {
                const int64_t live = LiveAllocations();
                failed = Attempt(input.Handle(), convert, check, successes, shortage);
                EXPECT_EQ(LockCount(input.Handle()), 0) << "at allocation " << successes;
                EXPECT_EQ(LiveAllocations(), live) << "at allocation " << successes;
            }
            EXPECT_GT(successes, 100) << "the filter's allocations do not come through this program";
        }
    }

    bool Attempt(KvGlobal input, const Conversion& convert, const Check& check, int64_t successes,
                 Shortage shortage) const
    {
        InfoBlock info(settings);
        const HostInfoBlock before = info;
        KvGlobal result = 0;
        // Armed last, so that setting up info uses up none of the granted allocations.
        std::optional<FailingAllocation> failure(std::in_place, successes, shortage);
        const uint16_t code = convert(input, &result, &info);
        const bool failed = failure->Happened();
        // Lifted before the checks, since they allocate through the same operator new. Happened
        // has to be read before this.
        failure.reset();

        if (code == KV_SUCCESS) {
            check(ContentOf(host::Block(result).Handle()));
        } else {
            EXPECT_EQ(code, KV_OUT_OF_MEMORY) << "at allocation " << successes;
            // Naming the type packs info as a HostInfoBlock, to match before. Left to deduction,
            // it would be packed as an InfoBlock.
            EXPECT_TRUE(result == 0 && Pack(before) == Pack<HostInfoBlock>(info)) << "at allocation " << successes;
        }
        return failed;
    }

    // These members build on one another, so their order of declaration matters: settings needs
    // the window, block needs docx and settings, and exported needs block.
    const MeasuringWindow window{Measurement{.width = 2000, .height = 500}};
    const HostSettings settings{
        .optionFlags = KV_OPTION_HYPERLINK_FIELDS | KV_OPTION_STORE_FIELDS | KV_OPTION_EXCHANGE_TITLE,
        .documentDirectory = u"C:\\Docs\\",
        .window = window.Handle(),
        .title = u"Old title",
    };
    const std::string docx = EveryFeatureDocument().Build();
    const std::string block = ImportBytes(docx, settings);
    // This first export also fills whatever the process sets up only once.
    const std::string exported = ExportBytes(block, settings);
};

TEST_F(Memory, ImportSurvivesTheFailureOfAnyAllocation)
{
    const auto import = [](KvGlobal input, KvGlobal* result, HostInfoBlock* info) {
        return KV_Import(input, KV_NO_FILE, nullptr, result, info, 0);
    };
    // Only the second is deflated.
    for (const std::string& package : {docx, exported}) {
        // An embedded object may lose its picture, but nothing else may be missing.
        const std::u16string text = ImportedDocument::Read(ImportBytes(package, settings)).text;
        FailEachAllocation(package, import,
                           [&](std::string_view result) { EXPECT_EQ(ImportedDocument::Read(result).text, text); });
    }
}

TEST_F(Memory, ExportSurvivesTheFailureOfAnyAllocation)
{
    const auto exportBlock = [](KvGlobal input, KvGlobal* result, HostInfoBlock* info) {
        uint32_t size = 0;
        return KV_Export(input, KV_NO_FILE, result, info, &size);
    };
    const std::vector<std::string> names = ExportedPackage(exported).Names();
    FailEachAllocation(block, exportBlock,
                       [&](std::string_view result) { EXPECT_EQ(ExportedPackage(result).Names(), names); });
}

TEST_F(Memory, AThousandRoundTripsLeaveNothingBehind)
{
    const auto inUse = [] {
        // The descriptor that the iterator itself opens is counted in both measurements and so
        // cancels out.
        const auto descriptors = std::distance(std::filesystem::directory_iterator("/dev/fd"), {});
        return std::tuple(LiveAllocations(), KvGlobalCount(), descriptors, KvAddToWaitCursor(0));
    };
    const auto before = inUse();
    for (int trip = 0; trip < 1000; ++trip) {
        const TemporaryFile file(docx);
        InfoBlock info(settings);
        KvGlobal result = 0;
        uint32_t size = 0;
        ASSERT_EQ(KV_Import(0, file.Handle(), nullptr, &result, &info, 0), KV_SUCCESS);
        ASSERT_EQ(KV_Export(host::Block(result).Handle(), file.Handle(), nullptr, &info, &size), KV_SUCCESS);
    }
    const auto after = inUse();
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace kvdocx::test
