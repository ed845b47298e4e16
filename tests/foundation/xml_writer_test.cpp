/*
 * Builds small trees under a Word body element and compares the exact text that is saved. The
 * cases cover indentation, discarded elements, namespace declarations, escaping and attributes
 * that are set again after later elements were added.
 */
#include "foundation/xml_writer.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

class XmlWriter : public testing::Test {
protected:
    // What lies between the root's tags.
    std::string Content() const
    {
        const std::string xml(XmlRootNode(document_).Save());
        // The first bracket after the name ends the root's start tag, so its namespace
        // declarations are left out of the comparison.
        const size_t start = xml.find('>', xml.find("<w:body")) + 1;
        return xml.substr(start, xml.rfind("</w:body>") - start);
    }

    // Has to be declared before the root node, which is created from it during initialisation.
    XmlRootNode document_;
    XmlNode root_ = document_.CreateRootElement(NamespaceId::Wordprocessing, ElementToken::body);
};

TEST_F(XmlWriter, IndentsEachLevelAndLeavesOutWhatWasDiscarded)
{
    // The inner element is discarded first, which leaves its parent empty and so discarded too.
    // The paragraph holds a value by then, so the same call keeps it.
    const XmlNode paragraph = root_.AddChild(ElementToken::p);
    const XmlNode properties = paragraph.AddChild(ElementToken::pPr);
    properties.AddChild(ElementToken::rPr).DiscardIfEmpty();
    properties.DiscardIfEmpty();
    paragraph.AddValue(ElementToken::position, -200);
    paragraph.DiscardIfEmpty();
    EXPECT_EQ(Content(), "\n\t<w:p>\n\t\t<w:position w:val=\"-200\"/>\n\t</w:p>\n");
}

TEST_F(XmlWriter, DeclaresANamespaceWhereItComesIntoUse)
{
    // The child names no namespace and takes its parent's, which is already declared and not
    // repeated.
    root_.AddChild(NamespaceId::Vml, ElementToken::shape).AddChild(ElementToken::fill);
    EXPECT_EQ(Content(), "\n\t<v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\">\n\t\t<v:fill/>\n\t</v:shape>\n");
}

TEST_F(XmlWriter, NeverWritesWhatXmlForbids)
{
    // An attribute needs references for tab and line feed, since a parser would turn the bare
    // characters into spaces; in text they stay. A carriage return needs one in both, or it would
    // be read back as a line feed.
    const std::u16string text = u"<&\"\t\n\r\x01\xFFFF\xD800😀";
    root_.AddValue(ElementToken::t, text).SetText(text);
    EXPECT_EQ(Content(), "\n\t<w:t w:val=\"&lt;&amp;&quot;&#9;&#10;&#13;\uFFFD\uFFFD😀\">"
                         "&lt;&amp;\"\t\n&#13;\uFFFD\uFFFD😀</w:t>\n");
}

TEST_F(XmlWriter, SettingANameAgainReplacesThatAttributeOnly)
{
    // The value changes from one digit to three after another element has followed, which must
    // stay intact. The name's value contains the very text of the attribute to be replaced and
    // must not be mistaken for it.
    const XmlNode node = root_.AddChild(ElementToken::p);
    node.SetAttribute(AttributeToken::name, "looks like w:val=").SetAttribute(AttributeToken::val, 1);
    node.SetAttribute(AttributeToken::id, 2);
    root_.AddValue(ElementToken::b, 3);
    node.SetAttribute(AttributeToken::val, 444);
    EXPECT_EQ(Content(), "\n\t<w:p w:name=\"looks like w:val=\" w:val=\"444\" w:id=\"2\"/>\n\t<w:b w:val=\"3\"/>\n");
}

}  // namespace
}  // namespace kvdocx
