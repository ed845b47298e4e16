#include "support/filter.h"

namespace kvdocx::test {
namespace {

constexpr char Filler = '\xAA';

std::string OfferedRecord(uint32_t size)
{
    return Patched(std::string(200, Filler), 0, size);
}

TEST(FilterInfo, IsWrittenAsFarAsItsSizeAllows)
{
    const std::string whole = Pack(std::array<uint32_t, 4>{0, 1400, 1500, 1}, std::array<uint16_t, 20>{4, 0, 31, 33});
    const std::pair<uint32_t, uint32_t> cases[] = {{3, 0}, {4, 4}, {30, 30}, {56, 56}, {200, 56}};
    for (const auto& [offered, written] : cases) {
        std::string record = OfferedRecord(offered);
        GetFilterInfo(reinterpret_cast<FilterInfo*>(record.data()));
        EXPECT_EQ(record, Patched(OfferedRecord(offered), 0, Patched(whole, 0, written).substr(0, written))) << offered;
    }
}

TEST(FilterInfo, LeavesARecordAloneThatCannotBeWritten)
{
    const std::string record = OfferedRecord(56);
    const ReadOnlyMemory memory(record);
    GetFilterInfo(memory.As<FilterInfo>());
    EXPECT_EQ(std::string_view(memory.As<char>(), record.size()), record);
    GetFilterInfo(nullptr);
}

TEST(EntryFrame, ImportRefusesAResultPointerThatCannotBeWritten)
{
    const host::Block docx = BlockOf(DocxBuilder().Build());
    const ReadOnlyMemory readOnly(Pack(uint32_t{KV_HIGHEST_HOST_VERSION}));
    for (uint32_t* result : {readOnly.As<uint32_t>(), static_cast<uint32_t*>(nullptr)}) {
        InfoBlock info;
        EXPECT_EQ(KV_Import(docx.Handle(), KV_NO_FILE, nullptr, result, &info, 0), KV_INTERNAL_FAILURE);
        EXPECT_EQ(info.PageWidth, 0);
    }
}

}  // namespace
}  // namespace kvdocx::test
