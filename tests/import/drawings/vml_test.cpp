/*
 * Checks how VML shapes, groups and text boxes become inline or floating objects of an imported
 * document. The helpers build the markup from the inside out: Shape or Group wraps the content,
 * and ImportPict puts the result into a paragraph of a document with a picture and imports it. The
 * tests then compare object counts, bounds in twips and frame text or, where two spellings must
 * mean the same, the whole output byte for byte. Header tests build their own document and read
 * the header's story, since ImportPict fills the body.
 */
#include "support/drawing_fixtures.h"

namespace kvdocx::test {
namespace {

// The relationship id has to match the one that WithPicture sets up, or the shape has no picture
// to show.
const std::string Image = "<v:imagedata r:id='picture'/>";
// A v:shape with Size alone is inline, and this element makes it float, so tests that read
// positionedObjects add it.
const std::string Wrap = "<w10:wrap type='square'/>";
// This is 2000 by 1000 twips. It is a whole attribute, so a caller that passes other attributes to
// Shape replaces it and has to add it again to keep a size.
const std::string Size = "style='width:100pt;height:50pt'";

std::string Shape(const std::string& content, const std::string& attributes = Size)
{
    return Element("v:shape", content, attributes);
}

std::string Group(const std::string& members, const std::string& attributes = {})
{
    // The group is 2000 twips on a side, so a coordsize of 1000,1000 makes one unit 2 twips. The
    // caller's attributes must not hold a second style, as an XML element may not repeat an
    // attribute.
    return Element("v:group", members, "style='width:100pt;height:100pt' " + attributes);
}

ImportedDocument ImportPict(const std::string& shapes, const HostSettings& settings = {})
{
    return Import(WithPicture(Paragraph(Pict(shapes))), settings);
}

std::array<int32_t, 4> BoundsOf(const PositionedObjectHeader& object)
{
    // The position of an object includes its left and top distances from the text, so they are
    // added to find where the drawing itself starts. The size does not include them.
    return {object.x + object.distances.left, object.y + object.distances.top, object.width, object.height};
}

TEST(Vml, AShapeIsInlineFloatingOrDropped)
{
    // Each row holds the markup, the inline count and the floating count. A position relative to
    // char across and line down makes a shape inline in spite of its wrap element, while the two
    // words swapped leave it floating. Both shapes that name the shapetype take its image. A size
    // without a unit counts as none outside a group.
    const std::tuple<std::string, size_t, size_t> cases[] = {
        {Shape(Image), 1, 0},
        {Shape(Image + Wrap), 0, 1},
        {Shape(Image, "style='margin-left:1pt;width:1in;height:1cm'"), 0, 1},
        {Element("v:rect", Image, Size), 0, 1},
        {Shape(Image + Wrap) + Shape(Image), 1, 1},
        {Shape(
             Image + Wrap,
             "style='width:1in;height:1cm;mso-position-horizontal-relative:char;mso-position-vertical-relative:line'"),
         1, 0},
        {Shape(
             Image + Wrap,
             "style='width:1in;height:1cm;mso-position-horizontal-relative:line;mso-position-vertical-relative:char'"),
         0, 1},
        {Element("v:shapetype", Image, "id='t'") + Shape(Wrap, "type='#t' " + Size) + Shape(Wrap, "type='#t' " + Size),
         0, 2},
        {Shape(""), 0, 0},
        {Shape("<v:imagedata r:href='picture'/>"), 0, 0},
        {Shape(Image, "style='width:0pt;height:5pt'"), 0, 0},
        {Shape(Image, "style='width:100;height:50'"), 0, 0},
        {Shape(Image, "o:hr='t' " + Size), 0, 0},
        {Group(Shape(Image), "editas='orgchart'"), 0, 0},
        {Group(Element("v:rect", Image, Size)), 0, 1},
        {Group(Element("v:roundrect", Image, Size) + Element("v:oval", Image, Size)), 0, 0},
    };
    for (const auto& [xml, inlineCount, floatingCount] : cases) {
        const auto document = ImportPict(xml);
        EXPECT_THAT(document.inlineObjects, SizeIs(inlineCount)) << xml;
        EXPECT_THAT(document.positionedObjects, SizeIs(floatingCount)) << xml;
        // The counts alone would also accept an object of another kind, so each floating one must
        // hold the picture.
        for (const auto& object : document.positionedObjects)
            EXPECT_EQ(object.PictureFile(), PictureFile) << xml;
    }
}

// As producers do: 0.7 x 1440 is 1007.99... in floating point, and a length is truncated.
TEST(Vml, LengthsWithAFractionOrAnExponentAreWorkedOutInFloatingPoint)
{
    // 1.03pt is 20.6 twips, cut to 20. At 15 twips to a pixel 10.5px is 157.5, and 158 is
    // expected, so pixels do not follow the cut that inches and points show.
    const std::pair<const char*, int32_t> cases[] = {
        {"0.7in", 1007}, {"7e-1in", 1007}, {"0.35in", 503}, {"0.1in", 144},  {"1in", 1440},
        {"2.5cm", 1417}, {"1.03pt", 20},   {"1e1pt", 200},  {"10.5px", 158}, {"10px", 150},
    };
    for (const auto& [width, twips] : cases) {
        const std::string style = "style='width:" + std::string(width) + ";height:1in'";
        EXPECT_EQ(ImportPict(Shape(Image + Wrap, style)).positionedObjects.at(0).width, twips) << width;
    }
}

// Digits beyond the fifteenth and the places of a fraction meet the exponent before any power of ten is taken, where
// the powers alone would be beyond a double's range. Within it, a length is worked out as it always was, so "1", 214
// zeros and "e-214" is 0.99999... inches.
TEST(Vml, LengthsWithManyDigitsKeepTheirValue)
{
    const auto zeros = [](size_t count) { return std::string(count, '0'); };
    // 309 zeros and a 1 make 1e-310, and e308 brings that to 0.01 inches, which is 14.4 twips and
    // gives 14. 400 zeros with e-300 leave 1e100 inches, and a width too large for the result
    // stops at INT32_MAX.
    const std::pair<std::string, int32_t> cases[] = {
        {"1" + zeros(400) + "e-400in", 1440},      {"0." + zeros(400) + "1e401in", 1440},
        {"0." + zeros(309) + "1e308in", 14},       {"2" + zeros(400) + "e-400cm", 1134},
        {"1" + zeros(400) + "e-300in", INT32_MAX}, {"1e400in", INT32_MAX},
        {"1" + zeros(300) + "e-300in", 1440},      {"1" + zeros(214) + "e-214in", 1439},
    };
    for (const auto& [width, twips] : cases) {
        const auto objects =
            ImportPict(Shape(Image + Wrap, "style='width:" + width + ";height:1in'")).positionedObjects;
        // A dropped shape is reported here and the loop below then does nothing, so the other rows
        // still run, where at(0) would throw.
        EXPECT_THAT(objects, SizeIs(1)) << width;
        for (const auto& object : objects)
            EXPECT_EQ(object.width, twips) << width;
    }
}

TEST(Vml, MembersAreScaledThroughEveryEnclosingGroup)
{
    // This group starts at 1000,1000 and is 200 twips on a side, at 2 twips to an outer unit. Its
    // own units are 200 / 10 = 20 twips across and 200 / 20 = 10 down. The member is thus at 1000
    // + (15 - 10) * 20 = 1100 across and 1000 + (20 - 10) * 10 = 1100 down, and measures 100 by
    // 10.
    const std::string inner = Element("v:group", Shape(Image, "style='left:15;top:20;width:5;height:1'"),
                                      "style='left:500;top:500;width:100;height:100' coordorigin='10,10' "
                                      "coordsize='10 20'");
    const auto objects =
        ImportPict(Group("<v:image style='width:1;height:1'/>" + Shape(Image, "style='width:500;height:250'") + inner,
                         "coordsize='1000,1000'"))
            .positionedObjects;
    // The v:image in front gives no object, so the first one is the shape of 500 by 250 units, or
    // 1000 by 500 twips.
    ASSERT_THAT(objects, SizeIs(2));
    EXPECT_THAT(BoundsOf(objects[0]), ElementsAre(0, 0, 1000, 500));
    EXPECT_THAT(BoundsOf(objects[1]), ElementsAre(1100, 1100, 100, 10));
    // The first member keeps the text away from the whole group.
    EXPECT_EQ(objects[0].distances.right, 1180);
    // The group reaches 2000 - 500 = 1500 twips below the first member. To the right it is 2000 -
    // 1000 = 1000, plus the 180 that a shape has there by default.
    EXPECT_EQ(objects[0].distances.bottom, 1500);
    EXPECT_EQ(objects[1].distances.right, 0);
}

// A rectangle is a shape of type 1, in a group as anywhere else.
TEST(Vml, ARectangleInAGroupIsAMemberAsAShapeOfTypeOneIs)
{
    const std::string place = "style='left:500;top:250;width:500;height:250'";
    // With 1000 units on 2000 twips the scale is 2, also for the members of a nested group placed
    // in it.
    const auto group = [](const std::string& members) { return Group(members, "coordsize='1000,1000'"); };
    const auto rect = [&](const std::string& content) { return Element("v:rect", content, place); };
    const auto shape = [&](const std::string& content) { return Shape(content, place + " o:spt='1'"); };
    const std::string box = TextBox(TextParagraph("in box"));
    const std::string fill = "<v:fill r:id='picture'/>";
    const std::pair<std::string, std::string> cases[] = {
        {group(rect(box)), group(shape(box))},
        {group(rect(Image)), group(shape(Image))},
        {group(rect(fill + box)), group(shape(fill + box))},
        {group(Shape(box) + rect(box + Wrap)), group(Shape(box) + shape(box + Wrap))},
        {group(Group(rect(box), "coordsize='500,500'")), group(Group(shape(box), "coordsize='500,500'"))},
    };
    for (const auto& [rectangle, asShape] : cases) {
        // The outputs are compared whole, so any difference in order, border or text counts. A
        // failure prints the markup and not the bytes.
        EXPECT_TRUE(ImportBytes(WithPicture(Paragraph(Pict(rectangle))).Build()) ==
                    ImportBytes(WithPicture(Paragraph(Pict(asShape))).Build()))
            << rectangle;
    }

    // The group is 2000 twips on a side and 1000 units in its own coordinates.
    const auto objects =
        ImportPict(group(Shape(box) + Element("v:rect", box, place + " stroked='f'"))).positionedObjects;
    // Without a border the bounds are just the scaled place, 500 * 2 across and 250 * 2 down. A
    // border would widen them, as AFrameCarriesItsInsetsFillAndBorder shows.
    ASSERT_THAT(objects, SizeIs(2));
    EXPECT_EQ(objects[1].Frame().text, u"in box");
    EXPECT_THAT(BoundsOf(objects[1]), ElementsAre(1000, 500, 1000, 500));
}

TEST(Vml, AHeaderJudgesTheMembersOfAGroupByTheirHeightOnThePage)
{
    // 18000 units on 2000 twips make a ninth of a twip each. 9000 units are 1000 twips and stay,
    // though 9000 twips would be over the limit of four inches, or 5760. 60000 units are about
    // 6666 twips and are dropped.
    const std::string members =
        Shape(Image, "style='width:9000;height:9000'") + Shape(Image, "style='width:9000;height:60000'");
    const auto header = Import(WithHeader(Paragraph(Pict(Group(members, "coordsize='18000,18000'")))));
    const auto objects = header.Story(DefaultHeader).positionedObjects;
    ASSERT_THAT(objects, SizeIs(1));
    EXPECT_EQ(objects[0].height, 1000);
}

TEST(Vml, AHeaderDropsShapesOfFourInchesButNoTextBoxOnItsOwn)
{
    // 288pt is exactly 5760 twips and already too tall, while 287.95pt is 5759 and stays. The
    // limit applies to the shape around a text box: a bare text box of 360pt is kept.
    const std::string tall = "style='width:100pt;height:288pt'";
    const std::string lower = "style='width:100pt;height:287.95pt'";
    const std::string box = TextBox(TextParagraph("in box"));
    const std::pair<std::string, bool> cases[] = {
        {Shape(box + Wrap, tall), false},
        {Element("v:rect", box + Wrap, tall), false},
        {Shape(box + Wrap, lower), true},
        {TextBox(TextParagraph("in box"), "style='width:100pt;height:360pt'"), true},
        {TextBox(TextParagraph("in box"), lower), true},
    };
    for (const auto& [xml, kept] : cases) {
        const auto objects = Import(WithHeader(Paragraph(Pict(xml)))).Story(DefaultHeader).positionedObjects;
        EXPECT_THAT(objects, SizeIs(kept ? 1 : 0)) << xml;
        for (const auto& frame : objects)
            EXPECT_EQ(frame.Frame().text, u"in box") << xml;
    }
}

TEST(Vml, GroupDepthAndInheritedTextAreLimited)
{
    const auto resultOf = [](const std::string& shapes) {
        return TryImport(WithPicture(Paragraph(Pict(shapes))).Build()).code;
    };
    // 256 groups are accepted and one more fails the import. The zero coordsize must not stop the
    // import either, although it gives no scale to divide by.
    std::string nested = Shape(Image);
    for (int depth = 0; depth < 256; ++depth)
        nested = Group(nested, "coordsize='0,0'");
    EXPECT_EQ(resultOf(nested), KV_SUCCESS);
    EXPECT_EQ(resultOf(Group(nested)), KV_INTERNAL_FAILURE);

    // Each of the 200 shapes inherits the 100,000 characters of the type, so a small document
    // would ask for 20 million. The import has to fail instead of copying them all.
    std::string repeated = Element("v:shapetype", TextBox(TextParagraph(std::string(100'000, 'x'))), "id='t'");
    for (int count = 0; count < 200; ++count)
        repeated += Shape("", "type='#t' " + Size);
    EXPECT_EQ(resultOf(repeated), KV_INTERNAL_FAILURE);
}

TEST(TextBoxes, AFrameGrowsToWhatTheHostMeasures)
{
    const std::string box = Shape(TextBox(TextParagraph("text")) + Wrap, "stroked='f' " + Size);
    // The first two rows add 319 to the measured width, and the second adds 175 to the height; a
    // sum below the shape's own size does not shrink it. Growth to the right uses up the distance
    // of 180 there: 19 twips leave 161, 119 leave 61, and 219 leave 0.
    const std::tuple<Measurement, int32_t, int32_t, int> cases[] = {
        {{.width = 1900, .height = 500}, 2219, 1000, 0},
        {{.width = 1700, .height = 900}, 2019, 1075, 161},
        {{.measured = false, .width = 5000}, 2000, 1000, 180},
        {{.width = 5000, .minimumWidth = 119, .minimumHeight = 9}, 2119, 1000, 61},
    };
    for (const auto& [answer, width, height, rightDistance] : cases) {
        // The callback writes to this string, so it is declared before the window and outlives it.
        std::string measured;
        const MeasuringWindow window([&measured, &reply = answer](KvGlobal content) {
            measured = ContentOf(content);
            return reply;
        });
        const auto frame = ImportPict(box, {.window = window.Handle()}).positionedObjects.at(0);
        EXPECT_THAT(BoundsOf(frame), ElementsAre(0, 0, width, height));
        EXPECT_EQ(frame.distances.right, rightDistance);
        // The host has to measure the same content that the frame then stores. What it receives
        // may be longer than the payload, hence the comparison of the start.
        EXPECT_THAT(measured, StartsWith(frame.payload));
    }
    // With no window to ask, the frame keeps the width of its shape.
    EXPECT_EQ(ImportPict(box).positionedObjects.at(0).width, 2000);
}

TEST(TextBoxes, AFrameCarriesItsInsetsFillAndBorder)
{
    const auto object = ImportPict(Shape(TextBox("<w:p/>", "inset='1mm,,2mm'") + Wrap,
                                         "fillcolor='#f00 [3]' strokeweight='1pt' " + Size))
                            .positionedObjects.at(0);
    EXPECT_EQ(object.kind, HostObjectKind::TextFrame);
    // Half of the border of 20 twips lies outside the shape, so each edge moves out by 10.
    EXPECT_THAT(BoundsOf(object), ElementsAre(-10, -10, 2020, 1020));
    const HostDocumentProperties frame = object.Frame().properties;
    const std::array insets{frame.page.leftMargin, frame.page.topMargin, frame.page.rightMargin,
                            frame.page.bottomMargin};
    // 1mm is 56.7 twips and 2mm is 113.4, rounded to 57 and 113. The sides left empty or out get
    // 72.
    EXPECT_THAT(insets, ElementsAre(57, 72, 113, 72));
    // The red component is in the low byte, and the bracketed index after the colour is ignored.
    EXPECT_EQ(frame.background, 0x0000FFU);
    EXPECT_EQ(frame.frameBorderWidth, 20);
}

TEST(TextBoxes, InlineFramesKeepTheirOrderAndMoveWhatFollows)
{
    const auto box = [](const std::string& text) { return Pict(Shape(TextBox(TextParagraph(text)))); };
    const auto document = Import(WithPicture(Paragraph(TextRun("a") + box("one") + box("two") + InlineDrawing()) +
                                             Paragraph(TextRun("b", "<w:b/>") + AnchoredDrawing("") + box("end"))));
    // Each \1 holds the place of an inline object, in the order of inlineObjects. The floating
    // drawing leaves none.
    EXPECT_EQ(document.text, u"a\1\1\1\nb\1\n");
    EXPECT_EQ(document.inlineObjects.at(0).Frame().text, u"one");
    EXPECT_EQ(document.inlineObjects.at(1).Frame().text, u"two");
    EXPECT_EQ(document.inlineObjects.at(2).PictureFile(), PictureFile);
    EXPECT_EQ(document.inlineObjects.at(3).Frame().text, u"end");
    // In the text above b has index 5, but its run starts at 6, so a paragraph end counts as two
    // characters in these positions. The anchor uses the same count.
    EXPECT_EQ(document.RunWith(u"b").first, 6);
    EXPECT_EQ(document.positionedObjects.at(0).anchor, 6);
}

TEST(TextBoxes, AFrameHoldsInlinePicturesButNothingThatFloats)
{
    const std::string content =
        Paragraph(InlineDrawing() + AnchoredDrawing("") + Pict(Shape(TextBox(TextParagraph("inner")))));
    const ImportedDocument frame = ImportPict(Shape(TextBox(content))).inlineObjects.at(0).Frame();
    // The one \1 is the inline picture; neither the anchored drawing nor the nested text box
    // leaves a character or its text.
    EXPECT_EQ(frame.text, u"\1");
    EXPECT_THAT(frame.positionedObjects, IsEmpty());
}

// Word writes each text box twice: as DrawingML for readers that know it, and as VML for all others.
TEST(TextBoxes, AlternateContentGivesTheBlockOfItsFallback)
{
    const auto alternate = [](const std::string& choice, const std::string& fallback) {
        return Element("mc:AlternateContent",
                       Element("mc:Choice", choice, "Requires='wps'") + Element("mc:Fallback", fallback));
    };
    const auto box = [](const std::string& content) { return Element("w:pict", Shape(TextBox(content))); };
    const std::string drawing = Element("w:drawing", Element("wp:inline", Extent(1440, 720) + Graphic()));
    const std::string inBox = TextParagraph("in box");
    // The text in the box is itself a fallback, so the last row needs the choice made at three
    // levels, one of them inside the frame.
    const std::string nestedInBox = Paragraph(alternate(InlineDrawing(), TextRun("in box")));
    const std::pair<std::string, std::string> cases[] = {
        {Element("w:r", alternate(drawing, box(inBox))), Element("w:r", box(inBox))},
        {alternate(InlineDrawing(), Element("w:r", box(inBox)) + TextRun("after")),
         Element("w:r", box(inBox)) + TextRun("after")},
        {Element("w:r", alternate(drawing, alternate(drawing, box(nestedInBox)))), Element("w:r", box(inBox))},
    };
    for (const auto& [wrapped, plain] : cases) {
        // The plain form is checked first, as two outputs that both lack the box would also be
        // equal.
        EXPECT_EQ(Import(WithPicture(Paragraph(plain))).inlineObjects.at(0).Frame().text, u"in box");
        EXPECT_EQ(Import(WithHeader(Paragraph(plain))).Story(DefaultHeader).inlineObjects.at(0).Frame().text,
                  u"in box");
        EXPECT_TRUE(ImportBytes(WithPicture(Paragraph(wrapped)).Build()) ==
                    ImportBytes(WithPicture(Paragraph(plain)).Build()))
            << wrapped;
        EXPECT_TRUE(ImportBytes(WithHeader(Paragraph(wrapped)).Build()) ==
                    ImportBytes(WithHeader(Paragraph(plain)).Build()))
            << "in a header: " << wrapped;
    }
}

TEST(TextBoxes, TheirTextMayBeInTheDefaultNamespace)
{
    // The elements of the text have no prefix here, so they must be known by their namespace and
    // not by "w:". The v:textbox around them keeps its prefix.
    const std::string xml = RootElement(
        "document",
        "<body><p>" + Pict(Shape("<v:textbox><txbxContent><p><r><t>text</t></r></p></txbxContent></v:textbox>")) +
            "</p></body>",
        "xmlns='http://schemas.openxmlformats.org/wordprocessingml/2006/main'");
    EXPECT_EQ(Import(DocxBuilder().Part(DocxBuilder::MainPart, xml)).inlineObjects.at(0).Frame().text, u"text");
}

}  // namespace
}  // namespace kvdocx::test
