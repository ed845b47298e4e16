/*
 * Checks the text that the host stores for a field: a keyword and its items, with a NUL after
 * each. Instructions of ordinary fields are split into arguments and switches, while form fields
 * turn a record into named attributes and can be parsed back into it.
 */
#include "hostdata/field_data.h"

#include "foundation/text.h"
#include "hostdata/form_field_record.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

// Items are written here with a bar for each NUL.
std::u16string Items(std::u16string_view text)
{
    std::u16string items(text);
    ReplaceChar(items, u'|', u'\0');
    return items;
}

TEST(FieldData, HasOneItemForEachArgumentAndSwitch)
{
    // A switch and its argument share one item. Switches for formats are dropped when no argument
    // follows, as is a lone backslash at the end. German format names become English, and the case
    // of the first letter picks the spelling: ROMAN gives Roman, rOMAN gives roman. The unknown
    // Römisch is kept as it is.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {uR"( B \h)", uR"(REF|B|\h|)"},
        {uR"(x = "" "a\b c)", uR"(REF|x|=|""|"a\b c"|)"},
        {uR"(a\\b\l"c" d\)", uR"(REF|a\\b|\l "c" d|)"},
        {uR"(\# \! \@ "d" \*)", uR"(REF|\!|\@ "d"|)"},
        {uR"(\1 \abc \2)", uR"(REF|\1|\ab c 2|)"},
        {uR"(\* mergeformat ZEICHENFORMAT alphabetisch Alphabetic ROMAN rOMAN Römisch)",
         uR"(REF|\* MERGEFORMAT CHARFORMAT alphabetic ALPHABETIC Roman roman Römisch|)"},
    };
    for (const auto& [instruction, items] : cases)
        EXPECT_EQ(BuildFieldData(FieldType::Ref, instruction), Items(items));
}

TEST(FormFieldData, IsReadBackAsItWasWritten)
{
    const FormFieldRecord field{.name = u"a\"&b", .helpText = {u"entry"}, .result = 1, .listEntries = {u"x", u""}};
    const std::u16string data = field.BuildFormFieldData(FieldType::FormDropDown);
    EXPECT_EQ(data, Items(uR"(FORMDROPDOWN|w:name w:val="a&quot;&amp;b"|w:enabled w:val="true"|)"
                          uR"(w:calcOnExit w:val="false"|w:helpText w:type="autotext" w:val="entry"|)"
                          uR"(w:listEntry w:val="x"|w:listEntry w:val=""|w:result w:val="1"|)"));
    // Comparing the rebuilt text covers the whole record without comparing it field by field.
    EXPECT_EQ(FormFieldRecord::Parse(FieldType::FormDropDown, data).BuildFormFieldData(FieldType::FormDropDown), data);
}

TEST(FormFieldData, TakesOtherSpellingsAndIgnoresBadValues)
{
    // Names match in any case, with w:, a backslash or nothing before them. In the name, reference
    // 65 gives A, while 7 and 4294967361 give X; the latter would wrap to 65 in 32 bits. The
    // hexadecimal and the unfinished reference stay as written. Results and defaults of 30 are
    // ignored, and the empty item ends the list, so the late name has no effect.
    const auto list = FormFieldRecord::Parse(
        FieldType::FormDropDown, Items(uR"(K|W:NAME w:val = '&#65;&#7;&#4294967361;&#x41;&lt'|novel 1|\enabled yes|)"
                                       uR"(calcOnExit|\statusText "a &amp; b"|result 30|default 30||name late|)"));
    EXPECT_EQ(list.name, u"AXX&#x41;&lt");
    EXPECT_TRUE(list.enabled && list.calcOnExit && list.statusText.isLiteral);
    EXPECT_EQ(list.statusText.text, u"a &amp; b");
    EXPECT_EQ(list.result, FormFieldRecord::NoResult);
    EXPECT_EQ(list.defaultChoice, 0U);

    // The bad second size leaves the first in force, and having a size turns automatic sizing off.
    const auto box = FormFieldRecord::Parse(FieldType::FormCheckBox, Items(u"K|size 20|size -1|checked ON"));
    EXPECT_EQ(box.size, 20U);
    EXPECT_FALSE(box.sizeAuto);
    EXPECT_EQ(box.result, 1U);
}

}  // namespace
}  // namespace kvdocx
