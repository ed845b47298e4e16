// A hardware fault inside a call must leave the host as it was.
#include "kvdocx_host.h"
#include "support/filter.h"

#include <csignal>
#include <sys/mman.h>
#include <unistd.h>

namespace kvdocx::test {
namespace {

void HostHandler(int)
{
    std::abort();
}

// The file is cut after it has been mapped, so its pages look readable and fault when they are read.
uint16_t ImportVanishedPages()
{
    const std::string docx = DocxBuilder().Build();
    const TemporaryFile file(docx);
    void* const pages = mmap(nullptr, docx.size(), PROT_READ, MAP_SHARED, file.Handle(), 0);
    Require(pages != MAP_FAILED && ftruncate(file.Handle(), 0) == 0, "cannot map and cut the file");
    uint32_t result = KV_HIGHEST_HOST_VERSION;
    const uint16_t code = KV_Import(0, KV_NO_FILE, pages, &result, nullptr, 0);
    munmap(pages, docx.size());
    return code;
}

TEST(EntryFrame, FaultIsAnInternalFailureThatRestoresHandlersAndCursor)
{
    if (KVDOCX_SANITIZED)
        GTEST_SKIP() << "the sanitizers must see every fault";
    const auto original = std::signal(SIGBUS, HostHandler);
    // A second fault shows that the first did not leave its signal blocked.
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(ImportVanishedPages(), KV_INTERNAL_FAILURE);
    EXPECT_EQ(std::signal(SIGBUS, original), &HostHandler);
    EXPECT_EQ(KvAddToWaitCursor(0), 0);
    EXPECT_EQ(ImportBody(TextParagraph("alive")).paragraphs.at(0).text, u"alive");
}

TEST(EntryFrame, HostCallbackRunsUnderTheWaitCursorAndMayFault)
{
    if (KVDOCX_SANITIZED)
        GTEST_SKIP() << "the sanitizers must see every fault";
    int32_t cursor = 0;
    const MeasuringWindow window([&](KvGlobal) {
        cursor = KvAddToWaitCursor(0);
        std::raise(SIGSEGV);
        return Measurement();
    });
    const DocxBuilder docx("<w:p><w:r><w:pict><v:rect style='position:absolute;width:90pt;height:40pt'>"
                           "<v:textbox style='mso-fit-shape-to-text:t'><w:txbxContent>" +
                           TextParagraph("boxed") + "</w:txbxContent></v:textbox></v:rect></w:pict></w:r></w:p>");
    EXPECT_EQ(TryImport(docx.Build(), {.window = window.Handle()}).code, KV_INTERNAL_FAILURE);
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(KvAddToWaitCursor(0), 0);
}

}  // namespace
}  // namespace kvdocx::test
