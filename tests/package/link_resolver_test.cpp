/*
 * Feeds tables of spellings to part name normalization, percent decoding and the link resolver,
 * and compares what comes out. A resolver first records a base and a link directory and then
 * resolves targets against them, so each row of those tables gets a resolver of its own. The last
 * test keeps one resolver for many calls, since the limit it checks builds up over them.
 */
#include "package/link_resolver.h"

#include "result_of.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

using Text = const char16_t*;

TEST(PartNames, LoseTheirDotSegments)
{
    // A ".." takes away the segment before it and stays when none is left: in /a/../../../x the
    // first takes a, the other two remain.
    const std::pair<Text, Text> cases[] = {
        {u"/word/../media/a.png", u"/media/a.png"},
        {u"/a/././b/.", u"/a/b/"},
        {u"/a/b/..", u"/a/"},
        {u"/a/../../../x", u"/../../x"},
    };
    for (const auto& [name, normal] : cases)
        EXPECT_EQ(NormalizePartName(name), normal);
}

// Escapes of well-formed UTF-8 give its characters; any other byte, such as those of an overlong form, of a surrogate
// or of a value beyond U+10FFFF, gives the code unit of its value.
TEST(PercentEscapes, GiveTheCharactersOfWellFormedUtf8)
{
    // %E9 needs two continuation bytes, but %C3 is none, so E9 stands for itself and C3 A9 then
    // give one character. %00 stays escaped and parts C3 from A9, which thus become two
    // characters.
    const std::pair<Text, Text> cases[] = {
        {u"r%C3%A9sum%c3%a9%20%E2%82%AC", u"r\u00E9sum\u00E9 \u20AC"},
        {u"%F0%9F%98%80%F4%8F%BF%BF", u"\U0001F600\U0010FFFF"},
        {u"caf%E9", u"caf\u00E9"},
        {u"%E9%C3%A9%41", u"\u00E9\u00E9A"},
        {u"%C0%AF%E0%80%AF", u"\u00C0\u00AF\u00E0\u0080\u00AF"},
        {u"%ED%A0%80", u"\u00ED\u00A0\u0080"},
        {u"%F4%90%80%80", u"\u00F4\u0090\u0080\u0080"},
        {u"%E2%82x%AC%C3", u"\u00E2\u0082x\u00AC\u00C3"},
        {u"%C3%00%A9", u"\u00C3%00\u00A9"},
        {u"%%41%C3%A%4", u"%A\u00C3%A%4"},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(PercentDecode(text), decoded);
}

TEST(LinkBase, IsTheFirstUsableLocationAsTheHostWritesIt)
{
    // The directory comes first, then the hyperlink base, then the URL; a relative directory or a
    // mailto base is passed over. The URL loses its last segment, a.docx, while a hyperlink base
    // loses its query but keeps its last segment d.
    const std::tuple<Text, Text, Text, Text> cases[] = {
        {u"C:\\C#\\docs", u"http://h/", u"", u"C:\\C#\\docs\\"},
        {u"c:", u"", u"", u"c:\\"},
        {u"file://localhost/C|/a%20b%00", u"", u"", u"C:\\a b%00\\"},
        {u"FILE:/C:/a", u"", u"", u"C:\\a\\"},
        {u"file:///C:/R%C3%A9s%E9", u"", u"", u"C:\\R\u00E9s\u00E9\\"},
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
    // A link directory replaces the target's path up to the last segment, so C:a\b.png becomes
    // D:\Links\b.png. A slash in the query comes out as %2F. Targets with mailto: or file:C:
    // aren't redirected.
    const std::tuple<Text, Text, Text, Text> cases[] = {
        {u"C:\\Docs\\", u"", u"pics/a.png", u"C:\\Docs\\pics\\a.png"},
        {u"http://h/d/e/", u"", u"../b?q#f", u"http://h/d/b?q#f"},
        {u"http://h/d/", u"", u"/b", u"http://h/b"},
        {u"http://h/d/", u"", u"//other/b", u"http://other/b"},
        {u"", u"", u"pics\\a.png#", u"pics/a.png"},
        {u"", u"", u"file:///\\\\server\\a%20b", u"\\\\server\\a b"},
        {u"", u"", u"file:///C:/%E2%82%AC%20%F0%9F%98%80", u"C:\\\u20AC \U0001F600"},
        {u"", u"", u"file://server\\share\\a", u"file://server/share/a"},
        {u"", u"D:\\Links", u"C:a\\b.png", u"D:\\Links\\b.png"},
        {u"", u"D:\\Links", u"http://h/", u"D:\\Links\\"},
        {u"", u"D:\\Links?x", u"C:\\a\\b.png?q=c/d#e", u"D:\\Links\\b.png?q=c%2Fd#e"},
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
        // An empty base needs this call too, because the link directory reaches the resolver
        // through it.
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
    // 32 targets of 2^20 characters make 2^25 in sum. The same target then fails as the 33rd, so
    // earlier calls count towards the limit.
    for (int link = 0; link < 32; ++link)
        ASSERT_EQ(ResultOf(resolve), ResultCode::Success);
    EXPECT_EQ(ResultOf(resolve), ResultCode::OutOfMemory);
}

}  // namespace
}  // namespace kvdocx
