/*
 * Checks how the host's markers around text become fields and bookmarks. FieldText exports a block
 * and reduces it to one line in which braces and a bar mark where a field begins, separates and
 * ends, so a case can compare structure and text together. A marker that cannot become a field
 * must still leave its text.
 */
#include "support/filter.h"

namespace kvdocx::test {
namespace {

using namespace std::string_view_literals;

// The text, with { | } for the field characters.
std::string FieldText(const BlockBuilder& block)
{
    std::string text;
    for (const std::string& run : Elements(ExportBlock(block).Body(), "w:r")) {
        if (const auto chars = Elements(run, "w:fldChar"); !chars.empty()) {
            const std::string type = Attribute(chars.front(), "w:fldCharType");
            text += type == "begin" ? '{' : type == "end" ? '}' : '|';
        }
        text += TextOf(run);
    }
    return text;
}

TEST(Markers, BecomeFields)
{
    using enum HostMarkerKind;
    const std::tuple<HostMarkerKind, std::u16string_view, std::string> cases[] = {
        {ExternalLink, u"h/p", R"({ HYPERLINK "http://h/p" |x})"},
        {ExternalLink, u"http://h/\"", R"({ HYPERLINK "http://h/%22" |x})"},
        {InternalLink, u"a\\b\"", R"({ HYPERLINK \l "a\\b'" |x})"},
        {InternalLink, u"longer\0than its text"sv, "x"},
        {Field, u"REF\0a\0\\h\0"sv, R"({ REF a \h |x})"},
        {Field, u"XE\0a\0"sv, "{ XE a x}"},
        {Field, u"FORMTEXT\0"sv, "{ FORMTEXT |x}"},
        {Field, u"FORMCHECKBOX\0"sv, "{ FORMCHECKBOX }"},
        {Field, u"EMBED\0"sv, "x"},
        {Field, u"NOVEL\0"sv, "x"},
        {Field, u"", "x"},
        {StoredInstruction, u"any thing", "{ any thing |x}"},
    };
    for (const auto& [kind, payload, text] : cases)
        EXPECT_EQ(FieldText(BlockBuilder().Marker(kind, payload, u"x").Text(u".")), text + ".");
}

// A payload without an instruction leaves the marker's text as text.
TEST(Markers, WriteAStoredFieldOnlyWhenItsPayloadHoldsAnInstruction)
{
    // The third payload starts with its terminator, and the three bytes of "odd" are no whole
    // number of UTF-16 units.
    const std::pair<std::string, std::string> cases[] = {
        {"", "x"},
        {PackString(u""), "x"},
        {PackString(u"\0after"sv), "x"},
        {"odd", "x"},
    };
    for (const auto& [payload, text] : cases) {
        BlockBuilder block;
        block.BeginMarker({.kind = HostMarkerKind::StoredInstruction}, payload).Text(u"x").EndMarker().Text(u".");
        EXPECT_EQ(FieldText(block), text + ".") << testing::PrintToString(payload);
    }
}

TEST(Markers, OpenALinkAgainInItsNextParagraph)
{
    EXPECT_EQ(FieldText(BlockBuilder().Marker(HostMarkerKind::InternalLink, u"t", u"a\nb").Text(u"c")),
              R"({ HYPERLINK \l "t" |a}{ HYPERLINK \l "t" |b}c)");
}

TEST(Markers, NumberOnlyTheBookmarksThatAreWritten)
{
    BlockBuilder block;
    block.Marker(HostMarkerKind::Bookmark, u"a", u"").Text(u"x");
    // This payload is rejected and must not use up an id: the bookmark after it gets 1, not 2.
    block.BeginMarker({.kind = HostMarkerKind::Bookmark}, "unterminated").Text(u"y").EndMarker();
    block.Marker(HostMarkerKind::Bookmark, u"b", u"z");
    const std::string body = ExportBlock(block).Body();
    EXPECT_THAT(Elements(body, "w:bookmarkStart"),
                ElementsAre("<w:bookmarkStart w:id='0' w:name='a'/>", "<w:bookmarkStart w:id='1' w:name='b'/>"));
    EXPECT_THAT(Elements(body, "w:bookmarkEnd"), ElementsAre("<w:bookmarkEnd w:id='0'/>", "<w:bookmarkEnd w:id='1'/>"));
}

TEST(Markers, CutAFormFieldsNameToWhatTheSchemaAllows)
{
    // The name argument has 100 letters, of which the first 65 are kept.
    const std::u16string data = std::u16string(u"FORMTEXT\0name "sv) + std::u16string(100, u'n') + u'\0';
    const std::string body = ExportBlock(BlockBuilder().Marker(HostMarkerKind::Field, data, u"x")).Body();
    EXPECT_EQ(Attribute(FirstElement(body, "w:name"), "w:val"), std::string(65, 'n'));
}

}  // namespace
}  // namespace kvdocx::test
