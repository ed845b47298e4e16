/*
 * Checks decoding from code pages, encoding to the ANSI page and upper casing against fixed
 * results.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

TEST(CodePages, DecodeAsWindowsDoes)
{
    // Byte 82 opens a two-byte character in page 932; at the end of the text it becomes a question
    // mark.
    const std::tuple<uint32_t, std::string_view, std::u16string_view> cases[] = {
        {1251, "a\xC6", u"aЖ"},      {932, "\x82\xA0z", u"あz"}, {932, "z\x82", u"z?"},
        {1258, "a\xEC", u"a\u0301"}, {10000, "\x80", u"Ä"},
    };
    for (const auto& [codePage, bytes, text] : cases)
        EXPECT_EQ(platform::DecodeText(AsBytes(bytes), codePage), text) << codePage;
    for (const platform::CodePageRecord& record : platform::CodePageTable)
        EXPECT_NE(platform::DecodeText(AsBytes("\xD0\xA1"), record.codePage), u"??") << record.codePage;
}

TEST(CodePages, WhatTheAnsiPageLacksBecomesAQuestionMark)
{
    // The lone surrogate becomes one question mark, just as the Cyrillic letter does.
    EXPECT_EQ(platform::EncodeAnsiText(u"é€Ж\xD800z"), "\xE9\x80??z");
}

TEST(CodePages, UpperCasingNeedsNoLocale)
{
    EXPECT_EQ(platform::UpperCase(u'ж'), u'Ж');
    EXPECT_EQ(platform::UpperCase(u'ß'), u'ß');
}

}  // namespace
}  // namespace kvdocx
