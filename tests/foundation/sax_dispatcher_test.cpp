/*
 * Feeds small XML parts to the dispatcher and compares the elements offered to a handler with an
 * expected trace. The handler enters paragraphs and texts, reads bold at once and captures text
 * box content as a recording that can be dispatched later with its own root. The cases cover
 * foreign and unknown elements, alternate content, tracked changes, encodings, malformed input and
 * the nesting limit.
 */
#include "foundation/sax_dispatcher.h"

#include "foundation/encodings.h"

#include <gtest/gtest.h>

namespace kvdocx {
namespace {

// Each begins at the equals sign, so a test can put xmlns, xmlns:w or any other prefix before it
// to complete the declaration.
const std::string Word = "='" + std::string(NameOf(NamespaceId::Wordprocessing)) + "'";
const std::string Compatibility = "='" + std::string(NameOf(NamespaceId::MarkupCompatibility)) + "'";

// Notes what it is offered: paragraphs as brackets, their texts, bold as B or b, and any other element as a dash.
class Tracer {
public:
    // The trace starts afresh on each call, but the captured recording stays, so that one call can
    // capture an element and the next can replay it. A part that the dispatcher does not accept,
    // such as an empty one, gives "refused" instead of a trace.
    std::string Trace(const XmlRecording& recording, ElementToken root = ElementToken::body)
    {
        trace_.clear();
        const bool accepted =
            sax_.Dispatch(recording, {NamespaceId::Wordprocessing, root}, Bind<&Tracer::OnStart>(this));
        return accepted ? trace_ : "refused";
    }

    std::string Trace(std::string_view xml) { return Trace(RecordXml(AsBytes(xml))); }
    std::string TraceBody(const std::string& content)
    {
        return Trace("<w:body xmlns:w" + Word + " xmlns:mc" + Compatibility + ">" + content + "</w:body>");
    }

    XmlRecording captured;

private:
    void OnStart()
    {
        // The same handler serves the children of the root and of a paragraph, so paragraphs may
        // nest to any depth the dispatcher allows. An element that is neither entered nor captured
        // here has its content skipped: the paragraph in a run leaves no trace.
        switch (sax_.WordElement()) {
        case ElementToken::p:
            trace_ += '[';
            return sax_.EnterElement(Bind<&Tracer::OnStart>(this), Bind<&Tracer::OnParagraphEnd>(this));
        case ElementToken::t: return sax_.EnterTextElement(Bind<&Tracer::OnText>(this));
        case ElementToken::b: trace_ += sax_.ReadBoolVal() ? 'B' : 'b'; return;
        case ElementToken::txbxContent: captured = sax_.CaptureElement(); return;
        default: trace_ += '-';
        }
    }

    void OnParagraphEnd() { trace_ += ']'; }
    void OnText(std::u16string_view text) { trace_ += ToUtf8(text); }

    SaxDispatcher sax_;
    std::string trace_;
};

TEST(SaxDispatch, SkipsWhatNoHandlerTakes)
{
    // Text is reported from within a text element, even from a child that is not offered itself. A
    // foreign element is passed over with its content, while an unknown Word name is still offered
    // and gives a dash. The namespace decides, not the prefix: w bound to urn:x is foreign. For
    // bold, 0 and off mean false, also on an attribute without a prefix, but Off does not, and a
    // foreign val is ignored.
    const std::pair<std::string, std::string> cases[] = {
        {"<w:p>loose<w:t>a&amp;<w:b>é😀</w:b></w:t></w:p>", "[a&é😀]"},
        {"<w:r><w:p/></w:r><w:novel/><w:p/>", "--[]"},
        {"<x:y xmlns:x='urn:x'><w:p/></x:y><w:p/>", "[]"},
        {"<mc:Choice><w:p/></mc:Choice><mc:Fallback><w:p/></mc:Fallback>", ""},
        {"<w:p xmlns:w='urn:x'/><w:p/>", "[]"},
        {"<w:b/><w:b w:val='0'/><w:b val='off'/><w:b w:val='Off'/><w:b xmlns:x='urn:x' x:val='0'/>", "BbbBB"},
    };
    for (const auto& [xml, trace] : cases)
        EXPECT_EQ(Tracer().TraceBody(xml), trace) << xml;
}

std::string Alternate(const std::string& content)
{
    return "<mc:AlternateContent>" + content + "</mc:AlternateContent>";
}

std::string Choice(const std::string& content)
{
    return "<mc:Choice Requires='w'>" + content + "</mc:Choice>";
}

std::string Fallback(const std::string& content)
{
    return "<mc:Fallback>" + content + "</mc:Fallback>";
}

TEST(SaxDispatch, AlternateContentIsReadAsItsFirstFallback)
{
    // Only the first fallback directly inside the alternate content counts, whether it stands
    // before or after a choice. Choices, later fallbacks and other direct children give nothing.
    // What the fallback holds is offered as if it stood in the place of the whole, so a paragraph
    // around it stays open: the second case gives "[Bb]".
    const std::pair<std::string, std::string> cases[] = {
        {Alternate(Choice("<w:p/>") + Fallback("<w:b/><w:p><w:t>f</w:t></w:p>")) + "<w:p/>", "B[f][]"},
        {"<w:p>" + Alternate(Fallback("<w:b/>") + Choice("<w:b/>")) + "<w:b w:val='0'/></w:p>", "[Bb]"},
        {Alternate(" " + Fallback("<w:b/>") + Fallback("<w:p/>")), "B"},
        {Alternate(Choice("<w:p/>") + "<w:p/>") + "<w:b/>", "B"},
        {Alternate(Fallback("")) + Alternate("") + "<w:b/>", "B"},
        {Alternate(Fallback("<w:p>" + Alternate(Fallback("<w:b/>")) + "</w:p>" + Alternate(Fallback("<w:b/>")))),
         "[B]B"},
        {Alternate(Fallback(Fallback("<w:p/>") + Alternate(Choice("<w:p/>")) + "<w:b/>")), "B"},
    };
    for (const auto& [xml, trace] : cases)
        EXPECT_EQ(Tracer().TraceBody(xml), trace) << xml;

    // The alternate content lies inside the captured element, so it has to be resolved when the
    // recording is replayed.
    Tracer tracer;
    EXPECT_EQ(tracer.TraceBody("<w:p><w:txbxContent>" + Alternate(Fallback("<w:p><w:t>a</w:t></w:p>")) +
                               "</w:txbxContent></w:p>"),
              "[]");
    EXPECT_EQ(tracer.Trace(tracer.captured, ElementToken::txbxContent), "[a]");
}

TEST(SaxDispatch, InsertionsAreReadInTheirPlaceAndDeletionsNotAtAll)
{
    // Insertions and moves, nested 60,000 deep.
    constexpr int Depth = 30'000;
    std::string nested;
    for (int i = 0; i < Depth; ++i)
        nested += "<w:ins><w:moveTo>";
    nested += "<w:p/>";
    for (int i = 0; i < Depth; ++i)
        nested += "</w:moveTo></w:ins>";
    // An insertion or move target vanishes from the trace and its content is read in order. A
    // deletion or move source takes everything in it along, even an insertion: the third case is
    // empty. The same holds inside a text, where a, c remain of a, b, c, d.
    const std::pair<std::string, std::string> cases[] = {
        {"<w:ins><w:p><w:t>a</w:t></w:p></w:ins><w:p/>", "[a][]"},
        {"<w:p><w:ins><w:b/><w:moveTo><w:b w:val='0'/></w:moveTo><w:b/></w:ins><w:del><w:b/></w:del></w:p>", "[BbB]"},
        {"<w:del><w:ins><w:p/></w:ins></w:del><w:moveFrom><w:p/></w:moveFrom><w:ins><w:del><w:p/></w:del></w:ins>", ""},
        {"<w:p><w:t>a<w:del>b</w:del><w:ins>c</w:ins><w:moveFrom>d</w:moveFrom></w:t></w:p>", "[ac]"},
        {Alternate(Fallback("<w:ins><w:p>" + Alternate(Fallback("<w:ins><w:b/></w:ins>")) + "</w:p></w:ins><w:b/>")),
         "[B]B"},
        {"<w:ins>" + Alternate(Choice("<w:p/>")) + "</w:ins><w:b/>", "B"},
        {"<x:ins xmlns:x='urn:x'><w:p/></x:ins><w:p/>", "[]"},
        {nested, "[]"},
    };
    // The nested case is over a million characters long, so a failure prints its beginning only.
    for (const auto& [xml, trace] : cases)
        EXPECT_EQ(Tracer().TraceBody(xml), trace) << xml.substr(0, 100);

    Tracer tracer;
    EXPECT_EQ(tracer.TraceBody("<w:p><w:ins><w:txbxContent><w:ins><w:p><w:t>a</w:t></w:p></w:ins><w:del><w:p/></w:del>"
                               "</w:txbxContent></w:ins></w:p>"),
              "[]");
    EXPECT_EQ(tracer.Trace(tracer.captured, ElementToken::txbxContent), "[a]");
}

TEST(SaxDispatch, PrefixAndEncodingChangeNothing)
{
    EXPECT_EQ(Tracer().Trace("<q:body xmlns:q" + Word + "><q:p><q:b q:val='0'/></q:p></q:body>"), "[b]");

    const std::string xml = "<body xmlns" + Word + "><p><b val='0'/></p></body>";
    // The byte order mark of little-endian UTF-16. The test's XML is plain ASCII, so a zero byte
    // after each character completes the conversion.
    std::string utf16 = "\xFF\xFE";
    for (const char c : xml)
        utf16 += {c, '\0'};
    EXPECT_EQ(Tracer().Trace(xml), "[b]");
    EXPECT_EQ(Tracer().Trace(utf16), "[b]");
}

TEST(SaxDispatch, AMalformedPartEndsItsOpenElementsAndLeavesNothingBehind)
{
    // One tracer takes all these parts in turn, so state left over from a broken one would spoil
    // the next. An error keeps what was read before it and still calls the end handlers of the
    // open paragraphs: "a" and two closing brackets arrive, while the paragraph after the error is
    // lost.
    Tracer tracer;
    EXPECT_EQ(tracer.TraceBody("<w:p><w:p><w:t>a&undeclared;b</w:t></w:p></w:p><w:p/>"), "[[a]]");
    EXPECT_EQ(tracer.TraceBody("<w:p><undeclared:p/></w:p><w:p/>"), "[]");
    EXPECT_EQ(tracer.Trace("<!DOCTYPE b [<!ENTITY e 'x'>]><body xmlns" + Word + "><t>&e;</t></body>"), "refused");
    EXPECT_EQ(tracer.Trace(""), "refused");
    EXPECT_EQ(tracer.TraceBody("loose<w:p>loose</w:p>"), "[]");
}

TEST(SaxDispatch, ACapturedElementKeepsTheNamespacesAroundIt)
{
    // The captured element has no prefix and its default namespace is declared on the paragraph
    // around it. Replayed without that declaration, it would no longer be a Word element.
    Tracer tracer;
    EXPECT_EQ(tracer.TraceBody("<w:p xmlns" + Word + "><txbxContent><p><t>a</t></p></txbxContent></w:p>"), "[]");
    EXPECT_EQ(tracer.Trace(tracer.captured, ElementToken::txbxContent), "[a]");
}

TEST(SaxDispatch, TakesNestingToItsLimitAndAHugeTag)
{
    // The body is one level, so its paragraphs may nest one less than the limit.
    constexpr size_t Deepest = size_t{1} << 16;
    std::string nested;
    for (size_t i = 0; i < Deepest; ++i)
        nested += "<w:p>";
    const std::string deepest = std::string(Deepest - 1, '[') + std::string(Deepest - 1, ']');
    // Dropping five characters takes away one opening tag and leaves 65,535 paragraphs, which with
    // the body make 65,536 levels. They are never closed, so the body's end tag is malformed; the
    // closing brackets come from the dispatcher ending its open elements.
    EXPECT_TRUE(Tracer().TraceBody(nested.substr(5)) == deepest);
    EXPECT_TRUE(Tracer().TraceBody(nested + "<w:b/>") == deepest) << "what lies deeper is cut off as if malformed";
    constexpr size_t Million = 1'000'000;
    // The value that matters comes after a million characters in the same tag, so the tag has to
    // be taken whole.
    EXPECT_EQ(Tracer().TraceBody("<w:b w:name='" + std::string(Million, 'x') + "' w:val='0'/><w:p/>"), "b[]");
}

}  // namespace
}  // namespace kvdocx
