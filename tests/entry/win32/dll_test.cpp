/*
 * Runs the loaded DLL through its import and export calls on 32-bit Windows and checks what it
 * hands back to the calling thread and process. A MeasuringWindow plays the host: it is passed as
 * the window handle, and its callback runs in the middle of an import, where a test can look at
 * the cursor or raise an exception. FrameHeight shows whether the answer was used, since the frame
 * is 1000 twips high until a measurement makes it grow.
 */
#include "support/filter.h"
#include "support/win32/loaded_filter.h"

#include <cstdlib>
#include <windows.h>

namespace kvdocx::test {
namespace {

// A text box of 2000 by 1000 twips that grows with its text.
DocxBuilder GrowingFrame()
{
    return DocxBuilder(Paragraph("<w:r><w:pict><v:rect stroked='f' style='position:absolute;margin-left:0;"
                                 "margin-top:0;width:100pt;height:50pt'><v:textbox style='mso-fit-shape-to-text:t'>" +
                                 Element("w:txbxContent", TextParagraph("inside")) +
                                 "</v:textbox></v:rect></w:pict></w:r>"));
}

int FrameHeight(const MeasuringWindow& window)
{
    return Import(GrowingFrame(), {.window = window.Handle()}).positionedObjects.at(0).height;
}

// On 32-bit Windows fs:0 holds the head of the thread's list of exception handlers, so an equal
// value before and after a call shows that the call unlinked its own.
uintptr_t InnermostHandlerFrame()
{
    uintptr_t frame = 0;
    asm volatile("movl %%fs:0, %0" : "=r"(frame));
    return frame;
}

int CursorDisplayCount()
{
    // ShowCursor reports the count only by changing it, so one step up is undone by one step down
    // and the result is the count before.
    ShowCursor(TRUE);
    return ShowCursor(FALSE);
}

int OverflowStack(int depth)
{
    // Volatile storage and the addition after the call keep each level's 256 bytes on the stack,
    // which runs out long before the depth reaches INT_MAX.
    volatile char filling[256]{};
    return depth == INT_MAX ? 0 : OverflowStack(depth + 1) + filling[0];
}

TEST(Dll, TakesMemoryAFileOrAPointerAndWritesMemoryOrAFile)
{
    const std::string docx = DocxBuilder(TextParagraph("text")).Build();
    const std::string block = ImportBytes(docx);
    const auto import = [](KvFile file, const void* pointer) {
        InfoBlock info;
        uint32_t result = 0;
        EXPECT_EQ(KV_Import(0, file, pointer, &result, &info, 0), KV_SUCCESS);
        return ContentOf(host::Block(result).Handle());
    };
    EXPECT_EQ(import(TemporaryFile("junk" + docx, 4).Handle(), nullptr), block);
    EXPECT_EQ(import(KV_NO_FILE, ReadOnlyMemory(docx).As()), block);

    // Unless the rest of the 100,000 characters is cut off behind the export, the size check
    // fails.
    const TemporaryFile output("kept" + std::string(100'000, 'x'), 4);
    KvGlobal result = 0;
    uint32_t size = 0;
    ASSERT_EQ(KV_Export(BlockOf(block).Handle(), output.Handle(), &result, nullptr, &size), KV_SUCCESS);
    EXPECT_THAT(output.Content(), testing::AllOf(StartsWith("kept"), SizeIs(4 + size)));
    EXPECT_EQ(ExportedPackage(output.Content().substr(4)).Body(), ExportedPackage(ExportBytes(block)).Body());
}

TEST(Dll, AnAccessViolationGivesNineAndLeavesTheThreadAsItWas)
{
    const std::string docx = DocxBuilder().Build();
    const HCURSOR cursor = LoadCursorA(nullptr, IDC_CROSS);
    SetCursor(cursor);
    const int displayCount = CursorDisplayCount();
    const uintptr_t handlers = InnermostHandlerFrame();

    InfoBlock info;
    // Windows keeps the lowest 64 KB unmapped, so following 16 as a pointer faults.
    info.DocumentDirectory = 16;
    EXPECT_EQ(TryImport(docx, &info).code, KV_INTERNAL_FAILURE);

    EXPECT_EQ(InnermostHandlerFrame(), handlers);
    EXPECT_EQ(GetCursor(), cursor);
    EXPECT_EQ(CursorDisplayCount(), displayCount);
    EXPECT_EQ(TryImport(docx).code, KV_SUCCESS);
}

TEST(Dll, UnloadsAndLoadsAgain)
{
    const std::string docx = DocxBuilder(TextParagraph("again")).Build();
    const std::string block = ImportBytes(docx);
    UnloadFilter();
    EXPECT_EQ(GetModuleHandleA(FilterFileName), nullptr);
    EXPECT_EQ(TryImport("no package").code, KV_BAD_INPUT);
    EXPECT_EQ(ImportBytes(docx), block);
}

TEST(Dll, ARealWindowMakesAFrameGrowThroughEitherMessage)
{
    EXPECT_EQ(FrameHeight(MeasuringWindow({.measured = false})), 1000);
    EXPECT_GT(FrameHeight(MeasuringWindow({.width = 100, .height = 3000})), 3000);
    EXPECT_GT(FrameHeight(MeasuringWindow({.width = 100, .height = 100, .minimumWidth = 10, .minimumHeight = 900})),
              4000);
}

TEST(Dll, TheWaitCursorShowsDuringACall)
{
    HCURSOR shown = nullptr;
    FrameHeight(MeasuringWindow([&](KvGlobal) {
        shown = GetCursor();
        return Measurement();
    }));
    EXPECT_EQ(shown, LoadCursorA(nullptr, IDC_WAIT));
}

TEST(Dll, AWindowThatRaisesAnExceptionHasMeasuredNothing)
{
    const MeasuringWindow window([](KvGlobal) {
        RaiseException(EXCEPTION_INT_DIVIDE_BY_ZERO, 0, 0, nullptr);
        return Measurement{.height = 3000};
    });
    EXPECT_EQ(FrameHeight(window), 1000);
}

TEST(Dll, SurvivesOneStackOverflowAfterAnother)
{
    if (std::getenv("KVDOCX_EMULATED"))
        GTEST_SKIP() << "Wine does not recognise a stack overflow under qemu-user";
    const MeasuringWindow window([](KvGlobal) { return Measurement{.height = OverflowStack(0)}; });
    EXPECT_EQ(FrameHeight(window), 1000);
    // The first overflow uses up the stack's guard page; unless that is restored, a second one
    // ends the process instead of raising an exception.
    EXPECT_EQ(FrameHeight(window), 1000);
}

}  // namespace
}  // namespace kvdocx::test
