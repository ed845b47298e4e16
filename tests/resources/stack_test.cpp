/*
 * Converts deeply nested documents on a thread with a small fixed stack, where recursion that goes
 * too deep would crash the test program. RoundTripOnSmallStack builds the document on the caller's
 * stack, then imports and exports it on the new thread. The other helpers wrap content in tables,
 * groups or text boxes to a chosen depth. One test pins the accepted nesting limits, the other
 * goes far deeper with elements that those limits do not cover.
 */
#include "support/filter.h"

#include <pthread.h>

namespace kvdocx::test {
namespace {

// What Windows gives a thread by default. The sanitizers make each frame many times larger.
constexpr size_t StackSize = (KVDOCX_SANITIZED ? 16 : 1) << 20;

// The result code of the import, or else of the export.
uint16_t RoundTripOnSmallStack(const std::string& body)
{
    // The thread reads docx and writes code through a pointer to this local. That needs no lock,
    // as the caller reads code after the join.
    struct Call {
        std::string docx;
        uint16_t code = 0;
    } call{DocxBuilder(body).Build()};
    // It captures nothing, so that it converts to the plain function pointer that pthread_create
    // takes.
    const auto run = [](void* context) -> void* {
        Call& running = *static_cast<Call*>(context);
        const Outcome imported = TryImport(running.docx);
        running.code = imported.code == KV_SUCCESS ? TryExport(imported.bytes).code : imported.code;
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, StackSize);
    pthread_t thread;
    Require(pthread_create(&thread, &attributes, run, &call) == 0, "cannot start a thread");
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    return call.code;
}

std::string Nested(std::string_view start, const std::string& content, std::string_view end, size_t depth)
{
    return Repeated(start, depth) + content + Repeated(end, depth);
}

std::string InTables(const std::string& content, size_t depth)
{
    // The empty paragraph follows the content because a cell must end with a paragraph, even after
    // a nested table.
    return Nested("<w:tbl><w:tr><w:tc>", content, "<w:p/></w:tc></w:tr></w:tbl>", depth);
}

const std::string BoxStart = "<v:rect style='position:absolute;width:90pt;height:40pt'><v:textbox><w:txbxContent>";
const std::string BoxEnd = "</w:txbxContent></v:textbox></v:rect>";

std::string BoxInGroups(const std::string& content, size_t depth)
{
    const std::string groups = Nested("<v:group style='position:absolute;width:90pt;height:40pt' coordsize='1800,800'>",
                                      BoxStart + content + BoxEnd, "</v:group>", depth);
    return Paragraph(Element("w:r", Element("w:pict", groups)));
}

TEST(Stack, TheDeepestNestingThatIsAcceptedFitsOneMebibyte)
{
    constexpr size_t Deepest = 256;
    const std::string text = TextParagraph("deep");
    // The limits apply separately: 256 tables around 256 groups around 256 more tables pass
    // together, while 257 of one kind fail below.
    EXPECT_EQ(RoundTripOnSmallStack(InTables(BoxInGroups(InTables(text, Deepest), Deepest), Deepest)), KV_SUCCESS);
    EXPECT_EQ(RoundTripOnSmallStack(InTables(text, Deepest + 1)), KV_INTERNAL_FAILURE);
    EXPECT_EQ(RoundTripOnSmallStack(BoxInGroups(text, Deepest + 1)), KV_INTERNAL_FAILURE);
}

TEST(Stack, NestingOnlyTheXmlLimitsNeedsNoStack)
{
    // Six elements a level for the text boxes stay within the 65,536 levels of XML that the import reads.
    constexpr size_t Depth = 10000;
    const std::string run = TextRun("deep");
    const std::string bodies[] = {
        Nested("<w:sdt><w:sdtContent>", Paragraph(run), "</w:sdtContent></w:sdt>", Depth),
        Paragraph(Nested("<w:smartTag><w:hyperlink w:anchor='a'>", run, "</w:hyperlink></w:smartTag>", Depth)),
        Paragraph(Nested("<w:fldSimple w:instr='PAGE'>", run, "</w:fldSimple>", Depth)),
        Paragraph(Nested("<w:ins><w:moveTo>", run, "</w:moveTo></w:ins>", Depth)),
        Nested("<w:p><w:r><w:pict>" + BoxStart, Paragraph(run), BoxEnd + "</w:pict></w:r></w:p>", Depth),
    };
    for (const std::string& body : bodies)
        EXPECT_EQ(RoundTripOnSmallStack(body), KV_SUCCESS) << body.substr(0, 60);
}

}  // namespace
}  // namespace kvdocx::test
