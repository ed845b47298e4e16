/*
 * Imports anchored drawings and checks where the host's positioned objects end up, in twips. Small
 * builders write the position elements, Place imports a body with a fixed page behind it, and
 * ExpectPlaced compares the left edge and the alignment flags of the first object. Horizontal
 * placement in text and table cells comes first, then vertical placement, wrap distances and an
 * anchor in the last paragraph.
 */
#include "support/drawing_fixtures.h"

namespace kvdocx::test {
namespace {

// The text is 9000 wide and 13000 high.
const std::string Page = "<w:sectPr><w:pgSz w:w='12240' w:h='16000'/>"
                         "<w:pgMar w:left='1800' w:right='1440' w:top='1000' w:bottom='2000'/></w:sectPr>";

std::string Aligned(const std::string& alignment)
{
    return Element("wp:align", alignment);
}

// wp:posOffset counts EMU, 635 to a twip, so the cases can be written in twips.
std::string Offset(int64_t twips)
{
    return Element("wp:posOffset", Emu(twips));
}

std::string Horizontal(const std::string& base, const std::string& place)
{
    return Element("wp:positionH", place, "relativeFrom='" + base + "'");
}

std::string Vertical(const std::string& base, const std::string& place)
{
    return Element("wp:positionV", place, "relativeFrom='" + base + "'");
}

// The section properties must be the last child of the body, so Page follows the content.
std::vector<ImportedPositionedObject> Place(const std::string& body)
{
    return Import(WithPicture(body + Page)).positionedObjects;
}

struct HorizontalCase {
    std::string position;
    // The edge of the picture itself: the object's x lies further left by the left wrap distance.
    int32_t left;
    uint16_t flags = 0;
};

void ExpectPlaced(const std::string& body, const HorizontalCase& expected)
{
    const ImportedPositionedObject object = Place(body).at(0);
    EXPECT_EQ(object.x + object.distances.left, expected.left) << expected.position;
    EXPECT_EQ(object.flags, expected.flags) << expected.position;
}

TEST(FloatingLayout, ShapesArePlacedFromTheLeftEdgeOfTheText)
{
    // The drawing is 2000 wide with 180 free at its sides. Right in the margins is 9000 - 2000 -
    // 180 = 6820; centred on the page is (12240 - 2000) / 2 - 1800 = 3320. A column alignment
    // becomes a flag and respects the indents, 9000 - 100 - 2000 = 6900, while a column offset
    // ignores them.
    const HorizontalCase cases[] = {
        {Horizontal("margin", Aligned("right")), 6820},
        {Horizontal("margin", Aligned("center")), 3500},
        {Horizontal("rightMargin", ""), 6820},
        {Horizontal("page", Aligned("center")), 3320},
        {Horizontal("page", Aligned("outside")), 8260},
        {Horizontal("page", Offset(500)), -1300},
        {Horizontal("column", Offset(-500)), -500},
        {Horizontal("column", Aligned("left")), 300, ObjectFlag::AlignLeft},
        {Horizontal("column", Aligned("center")), 3400, ObjectFlag::AlignCentre},
        {Horizontal("column", Aligned("right")), 6900, ObjectFlag::AlignRight},
        {Horizontal("character", Offset(500)), 300},
        {Horizontal("column", Offset(int64_t{1} << 40)), INT32_MAX},
    };
    for (const HorizontalCase& item : cases)
        ExpectPlaced(Paragraph(AnchoredDrawing(item.position), "<w:ind w:left='300' w:right='100'/>"), item);
}

TEST(FloatingLayout, AShapeLaidOutInACellStaysInsideIt)
{
    // Counted from the text of the second cell, 4000 - 200 = 3800 wide: centred is (3800 - 2000) /
    // 2 = 900. Offsets stop at the cell's edges, -100 and 3900 - 2000 = 1900, unless the shape has
    // wrapNone.
    const HorizontalCase cases[] = {
        {Horizontal("margin", Aligned("center")), 900},
        {Horizontal("page", Offset(500)), 400},
        {Horizontal("column", Aligned("right")), 1800, ObjectFlag::AlignRight},
        {Horizontal("column", Offset(5000)), 1900},
        {Horizontal("column", Offset(-5000)), -100},
        {Horizontal("column", Offset(5000)) + "<wp:wrapNone/>", 5000},
    };
    const std::string table = "<w:tblPr><w:tblLayout w:type='fixed'/><w:tblCellMar><w:left w:w='100' w:type='dxa'/>"
                              "<w:right w:w='100' w:type='dxa'/></w:tblCellMar></w:tblPr>"
                              "<w:tblGrid><w:gridCol w:w='3000'/><w:gridCol w:w='4000'/></w:tblGrid>";
    for (const HorizontalCase& item : cases) {
        const std::string cell = Element("w:tc", Paragraph(AnchoredDrawing(item.position, "layoutInCell='1'")));
        ExpectPlaced(Element("w:tbl", table + Element("w:tr", "<w:tc><w:p/></w:tc>" + cell)) + "<w:p/>", item);
    }
}

TEST(FloatingLayout, PageRelativeShapesOfAParagraphKeepTheirDistancesBelowTheTopmost)
{
    const auto at = [](const std::string& base, const std::string& place) {
        return AnchoredDrawing(Vertical(base, place));
    };
    // Drawings are 1000 high. The topmost page-relative one lies 1000 below the margin and becomes
    // 0; the others lose the same 1000, so the page-centred one gives 7500 - 1000 - 1000 = 5500.
    // The paragraph-relative one keeps its 70.
    const std::string first = at("margin", Offset(3000)) + TextRun("ab") + at("margin", Offset(1000)) +
                              at("paragraph", Offset(70)) + at("page", Aligned("center")) +
                              at("margin", Aligned("bottom"));
    std::vector<std::pair<int, int>> anchorsAndTops;
    for (const auto& object : Place(Paragraph(first) + Paragraph(at("page", Offset(9000)))))
        anchorsAndTops.emplace_back(+object.anchor, +object.y);
    const decltype(anchorsAndTops) expected = {{1, 2000}, {1, 0}, {1, 70}, {1, 5500}, {1, 11000}, {4, 0}};
    EXPECT_EQ(anchorsAndTops, expected);
}

TEST(FloatingLayout, TheWrapElementChoosesTheWrapAndItsDistances)
{
    const std::string all = " distL='6350' distT='12700' distR='19050' distB='25400'/>";
    // Sides run left, top, right, bottom. Tight takes only left and right from its element and the
    // top from the anchor's 635 EMU, 1 twip; top-and-bottom takes only top and bottom and has 180
    // at the sides.
    const std::tuple<std::string, HostWrap, std::array<int, 4>> cases[] = {
        {"<wp:wrapSquare" + all, HostWrap::Around, {10, 20, 30, 40}},
        {"<wp:wrapTight" + all, HostWrap::Around, {10, 1, 30, 0}},
        {"<wp:wrapTopAndBottom" + all, HostWrap::TopAndBottom, {180, 20, 180, 40}},
        {"<wp:wrapNone/>", HostWrap::Around, {}},
    };
    for (const auto& [xml, wrap, distances] : cases) {
        const ImportedPositionedObject object = Place(Paragraph(AnchoredDrawing(xml, "distT='635'"))).at(0);
        const HostSides<uint16_t> sides = object.distances;
        EXPECT_EQ(object.wrap, wrap) << xml;
        EXPECT_THAT(distances, ElementsAre(sides.left, sides.top, sides.right, sides.bottom)) << xml;
        EXPECT_EQ(object.y, -sides.top) << xml;
    }
}

TEST(FloatingLayout, AnAnchorInTheLastParagraphSurvivesACutJustBeforeIt)
{
    const auto document = Import(WithPicture(TextParagraph(std::string(35'000, 'x')) + Paragraph(AnchoredDrawing(""))));
    // 35,000 letters and their paragraph mark come first, so the last paragraph starts at 35,002;
    // it holds no character of its own.
    EXPECT_EQ(document.positionedObjects.at(0).anchor, 35'002);
}

}  // namespace
}  // namespace kvdocx::test
