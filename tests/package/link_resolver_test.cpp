#include "package/link_resolver.h"

#include "result_of.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

using Text = const char16_t*;

TEST(PartNames, LoseTheirDotSegments)
{
    const std::pair<Text, Text> cases[] = {
        {u"/word/../media/a.png", u"/media/a.png"},
        {u"/a/././b/.", u"/a/b/"},
        {u"/a/b/..", u"/a/"},
        {u"/a/../../../x", u"/../../x"},
    };
    for (const auto& [name, normal] : cases)
        EXPECT_EQ(NormalizePartName(name), normal);
}

TEST(LinkBase, IsTheFirstUsableLocationAsTheHostWritesIt)
{
    const std::tuple<Text, Text, Text, Text> cases[] = {
        {u"C:\\C#\\docs", u"http://h/", u"", u"C:\\C#\\docs\\"},
        {u"c:", u"", u"", u"c:\\"},
        {u"file://localhost/C|/a%20b%00", u"", u"", u"C:\\a b%00\\"},
        {u"FILE:/C:/a", u"", u"", u"C:\\a\\"},
        {u"relative", u"http://h/d?q#f", u"C:\\a.docx", u"http://h/d/"},
        {u"", u"mailto:x", u"\\\\server\\share\\a.docx", u"\\\\server\\share\\"},
        {u"\\\\?\\C:\\", u"", u"", u""},
        {u"C:\\Docs?x\\y", u"", u"", u"C:\\Docs\\"},
        {u"", u"", u"\\\\server\\share\\a.docx?x/y", u"\\\\server\\share\\"},
    };
    for (const auto& [directory, hyperlinkBase, url, base] : cases) {
        const ImportOptions options{.documentDirectory = directory, .documentUrl = url};
        EXPECT_EQ(LinkResolver().RecordDocumentBaseLocation(options, hyperlinkBase), base);
    }
}

TEST(LinkTargets, AreResolvedAgainstTheBaseOrRedirected)
{
    const std::tuple<Text, Text, Text, Text> cases[] = {
        {u"C:\\Docs\\", u"", u"pics/a.png", u"C:\\Docs\\pics\\a.png"},
        {u"http://h/d/e/", u"", u"../b?q#f", u"http://h/d/b?q#f"},
        {u"http://h/d/", u"", u"/b", u"http://h/b"},
        {u"http://h/d/", u"", u"//other/b", u"http://other/b"},
        {u"", u"", u"pics\\a.png#", u"pics/a.png"},
        {u"", u"", u"file:///\\\\server\\a%20b", u"\\\\server\\a b"},
        {u"", u"", u"file://server\\share\\a", u"file://server/share/a"},
        {u"", u"D:\\Links", u"C:a\\b.png", u"D:\\Links\\b.png"},
        {u"", u"D:\\Links", u"http://h/", u"D:\\Links\\"},
        {u"", u"D:\\Links?x", u"C:\\a\\b.png?q=c/d#e", u"D:\\Links\\b.png?q=c\\d#e"},
        {u"", u"D:\\Links", u"\\\\s\\share\\?q", u"D:\\Links\\"},
        {u"", u"", u"\\\\s\\share?", u"\\\\s\\share"},
        {u"C:\\", u"D:\\Links", u"mailto:a@b?subject=c", u"mailto:a@b?subject=c"},
        {u"", u"D:\\Links", u"file:C:\\dir\\a%20b.doc?q\\r", u"file:C:/dir/a%20b.doc?q\\r"},
        {u"", u"", u"file:\\\\server\\share\\a.doc", u"file://server/share/a.doc"},
        {u"", u"", u"FILE:C|\\x", u"FILE:C|/x"},
        {u"C:\\", u"", u"#", u""},
    };
    for (const auto& [base, linkDirectory, target, resolved] : cases) {
        LinkResolver resolver;
        resolver.RecordDocumentBaseLocation({.linkDirectory = linkDirectory, .documentDirectory = base}, u"");
        EXPECT_EQ(resolver.ResolveLinkTarget(target), resolved);
    }
    EXPECT_EQ(LinkResolver().ResolveLinkTarget(u"http://h/a.png?q#f", UriUse::File), u"http://h/a.png");
}

TEST(LinkTargets, ThatAreHugeAreNotResolvedWithoutEnd)
{
    const LinkResolver resolver;
    const std::u16string target(1 << 20, u'a');
    const auto resolve = [&] { resolver.ResolveLinkTarget(target); };
    for (int link = 0; link < 32; ++link)
        ASSERT_EQ(ResultOf(resolve), ResultCode::Success);
    EXPECT_EQ(ResultOf(resolve), ResultCode::OutOfMemory);
}

}  // namespace
}  // namespace kvdocx
