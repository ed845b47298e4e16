/*
 * Turns the offsets and alignments read from a drawing into positions that the host understands.
 * For each anchor, the enclosing cell is looked up, the shape is grown by its border and measured
 * together with its members, and then it is placed across and down. Shapes placed from the page
 * first get a distance down the page, and a run of them on one paragraph is then shifted so that
 * its topmost comes to the paragraph. Members receive only provisional positions here;
 * PlaceMembers has to run again once the group's position is final.
 */
#include "import/drawings/anchor_positions.h"

#include "foundation/narrow.h"

#include <utility>

namespace kvdocx {
namespace {

// A stretch along one axis, kept in 64 bits so that sums of positions and sizes do not overflow on
// the way.
struct Interval {
    int64_t start;
    int64_t end;

    static Interval Of(const ShapeAxis& axis) { return {axis.position, axis.position + axis.size}; }
    int64_t Size() const { return end - start; }
    void Include(Interval other) { *this = {std::min(start, other.start), std::max(end, other.end)}; }
};

// Around a shape and all its members.
struct Box {
    Interval x;
    Interval y;
    // The first member, outer before inner, that has a picture or text; null for a shape without
    // such members.
    ShapeRecord* firstContent = nullptr;
};

struct CellGeometry {
    uint16_t first = 0;
    int64_t left = 0;  // in the text, through all enclosing cells
    int64_t width = 0;
    HostCellFormat format;
};

// Finds the innermost cell at positions that never go back.
class CellFinder {
public:
    // Keeps a reference, so the block must outlive the finder.
    explicit CellFinder(const HostTextBlock& block) : block_(block) {}

    // Rows that have begun are collected and rows that have ended are dropped, which leaves those
    // around the position, outermost first. This relies on the rows being sorted by their start,
    // with an outer row before the rows inside it.
    std::optional<CellGeometry> At(uint32_t position)
    {
        for (; next_ < block_.tables.size() && block_.tables[next_].cells.front().first <= position; ++next_)
            enclosing_.push_back(&block_.tables[next_]);
        // Also guarantees that the search below finds a cell in every row that is left, so its
        // result can be dereferenced.
        std::erase_if(enclosing_, [position](const HostTable* row) { return row->cells.back().last < position; });

        std::optional<CellGeometry> found;
        for (const HostTable* row : enclosing_) {
            const HostTableCell cell =
                *std::ranges::partition_point(row->cells, [position](HostTableCell c) { return c.last < position; });
            // A nested cell counts from the left of the cell around it: 500 within a cell at 2000
            // gives 2500. The last row in the loop is the innermost, so its width and format win.
            // Format indices are 1-based.
            found = CellGeometry{cell.first, (found ? found->left : 0) + cell.left, cell.width,
                                 block_.cellFormats[cell.formatIndex - 1]};
        }
        return found;
    }

private:
    const HostTextBlock& block_;
    size_t next_ = 0;
    std::vector<const HostTable*> enclosing_;
};

// A VML border lies across the shape's edge, the host's within it. The half taken off is the one that the export
// adds back, rounded up, so that an odd border leaves the frame where it was.
void GrowByBorder(ShapeRecord& shape)
{
    // Only a text frame with a line has a border to move; pictures and bare groups keep their
    // size.
    if (shape.story.empty() || !shape.stroked)
        return;
    // With a border of 15, half is 8: an offset of 100 becomes 92 and a size of 1000 becomes 1015.
    // The change is not idempotent, so it may be applied only once to each shape.
    const int64_t half = (int64_t{shape.borderWidth} + 1) / 2;
    for (ShapeAxis* axis : {&shape.x, &shape.y}) {
        axis->offset = Saturate<int32_t>(axis->offset - half);
        axis->size = Saturate<int32_t>(int64_t{axis->size} + shape.borderWidth);
    }
}

// Walks the members depth first and widens the box by each. The group's own position must be set
// before the call, since the members are placed from it.
void ComputeGroupBounds(ShapeRecord& group, Box& box)
{
    // Has to come before PlaceMembers, which uses the offsets changed here.
    std::ranges::for_each(group.members, GrowByBorder);
    PlaceMembers(group);
    for (ShapeRecord& member : group.members) {
        // Members keep no distance of their own; the one with the first content gets the group's
        // afterwards.
        member.wrapDistances = {};
        if (!box.firstContent && (member.picture || !member.story.empty()))
            box.firstContent = &member;
        ComputeGroupBounds(member, box);
        box.x.Include(Interval::Of(member.x));
        box.y.Include(Interval::Of(member.y));
    }
}

// The host has no groups, so one member keeps the text away from all of it.
void TakeOverWrapping(ShapeRecord& member, const ShapeRecord& group)
{
    // A member that starts 300 inside the group's edge with a distance of 100 must keep text 400
    // away. One that sticks out by 500 would get -400, which becomes 0.
    const auto reach = [](int64_t gap, int32_t distance) {
        return Saturate<int32_t>(std::max<int64_t>(gap + distance, 0));
    };
    const HostSides<int32_t> distances = group.wrapDistances;
    member.wrapDistances = {reach(member.x.position - group.x.position, distances.left),
                            reach(member.y.position - group.y.position, distances.top),
                            reach(Interval::Of(group.x).end - Interval::Of(member.x).end, distances.right),
                            reach(Interval::Of(group.y).end - Interval::Of(member.y).end, distances.bottom)};
    member.wrapsTopAndBottom |= group.wrapsTopAndBottom;
}

// Measures with the shape at its plain offset. Only differences from that offset are used later,
// so the final position need not be known yet.
Box ComputeBox(ShapeRecord& shape)
{
    GrowByBorder(shape);
    shape.x.position = shape.x.offset;
    shape.y.position = shape.y.offset;
    Box box{Interval::Of(shape.x), Interval::Of(shape.y)};
    ComputeGroupBounds(shape, box);
    // A shape without members keeps its own wrap distances.
    if (box.firstContent)
        TakeOverWrapping(*box.firstContent, shape);
    return box;
}

// One shape in the place where it is anchored.
class ShapePlacer {
public:
    // The column is the section's text width or the inside of the cell, even when the shape is not
    // laid out in that cell. Only mayLayOutInCell makes the cell stand in for the page.
    ShapePlacer(ShapeRecord& shape, const SectionRecord& section, const HostParagraphFormat& paragraph,
                const std::optional<CellGeometry>& cell)
        : shape_(shape), section_(section), paragraph_(paragraph),
          box_(ComputeBox(shape)), column_{0, section.TextWidth()}
    {
        if (!cell)
            return;
        const HostCellFormat format = cell->format;
        column_.start = cell->left + format.margins.left + format.borders.left;
        // Margins wider than the cell give an empty column instead of a negative one. A cell at
        // 2000, 3000 wide, with margins of 100 and borders of 10 gives 2110 to 4890.
        column_.end = std::max(cell->left + cell->width - format.margins.right - format.borders.right, column_.start);
        if (shape.mayLayOutInCell)
            cell_ = cell;
    }

    void PlaceHorizontally()
    {
        // Must run first, because it may set the alignment flags that are cleared below.
        shape_.x.position = HorizontalPosition();
        if (!cell_)
            return;
        const int64_t leftMargin = Margin(cell_->format.margins.left);
        // With 2980 inside the borders, a left margin of 100 and a box of 1000, the position stays
        // within -100 to 1880. For a box that is too wide the left limit wins.
        const int64_t clamped =
            std::max(std::min(shape_.x.position, WidthInsideBorders() - leftMargin - box_.x.Size()), -leftMargin);
        // An alignment flag would have the host align the shape by itself, which no longer matches
        // once the cell limits it.
        if (clamped != shape_.x.position)
            shape_.hostFlags = 0;
        if (!shape_.noWrap)
            shape_.x.position = clamped;
    }

    // Returns how far down the page a shape belongs that is placed from the page or its margins.
    std::optional<int64_t> PlaceVertically(uint32_t anchor)
    {
        ShapeAxis& y = shape_.y;
        // How far members stick out above the shape's own top; zero when none do.
        const int64_t overhang = y.offset - box_.y.start;
        y.position = y.base == ShapeBase::Text && y.alignment == ShapeAlignment::Offset ? y.offset : overhang;
        if (y.base != ShapeBase::Margin && y.base != ShapeBase::Page)
            return std::nullopt;

        const bool fromPage = y.base == ShapeBase::Page;
        // At the start of its cell, a shape measured from the top can be placed from its paragraph
        // directly and needs no page offset.
        if (cell_ && cell_->first == anchor &&
            (y.alignment == ShapeAlignment::Offset || y.alignment == ShapeAlignment::Start)) {
            y.position += y.offset - (fromPage ? Margin(cell_->format.margins.top) : 0);
            return std::nullopt;
        }
        const Interval area = fromPage ? Interval{0, section_.pageHeight}
                                       : Interval{section_.topMargin, section_.pageHeight - section_.bottomMargin};
        // For a shape without overhang, an offset of 300 from a top margin of 1440 gives 1740.
        return overhang + (y.alignment == ShapeAlignment::Offset ? area.start + y.offset
                                                                 : Align(area, y.alignment, box_.y.Size()));
    }

private:
    static int64_t Margin(int16_t margin) { return std::max<int64_t>(margin, 0); }

    static int64_t Align(Interval area, ShapeAlignment alignment, int64_t size)
    {
        // Negative when the shape is larger than the area; it then sticks out on both sides if
        // centred and before the start if aligned to the end. In an area from 1000 to 5000, a size
        // of 1000 gives 2500 centred and 4000 at the end.
        const int64_t spare = area.Size() - size;
        return area.start + (alignment == ShapeAlignment::Centre ? spare / 2
                             : alignment == ShapeAlignment::End  ? spare
                                                                 : 0);
    }

    // Requires cell_ to be set.
    int64_t WidthInsideBorders() const
    {
        return cell_->width - cell_->format.borders.left - cell_->format.borders.right;
    }

    // Between the margins, or the edges, of the page or of the cell that stands for it; from the column's left edge.
    Interval HorizontalArea() const
    {
        const bool page = shape_.x.base == ShapeBase::Page;
        if (!cell_) {
            // With a left margin of 1440, a page 12240 wide reaches from -1440 to 10800 outside
            // tables. In a cell the column's start is taken off as well, since the host counts
            // from there.
            const int64_t start = -column_.start - (page ? section_.leftMargin : 0);
            return {start, start + (page ? section_.pageWidth : section_.TextWidth())};
        }
        const int64_t left = Margin(cell_->format.margins.left);
        // With 2980 inside the borders and margins of 100, the page stands for -100 to 2880 and
        // its margins for 0 to 2780.
        return {page ? -left : 0, WidthInsideBorders() - left - (page ? 0 : Margin(cell_->format.margins.right))};
    }

    int64_t HorizontalPosition()
    {
        const ShapeAxis& x = shape_.x;
        const int64_t overhang = x.offset - box_.x.start;
        if (x.base == ShapeBase::Character)
            return overhang + paragraph_.leftIndent;
        if (x.base == ShapeBase::Text)
            return x.alignment == ShapeAlignment::Offset ? x.offset : overhang + AlignInColumn();

        const Interval area = HorizontalArea();
        switch (x.alignment) {
        case ShapeAlignment::Offset: return area.start + x.offset + (cell_ ? overhang : 0);
        case ShapeAlignment::Start:
            // An offset can accompany this alignment, since a position relative to the left margin
            // is read as Start and may still state one.
            return area.start + (cell_ ? overhang - (x.base == ShapeBase::Page ? section_.leftMargin : 0) : x.offset);
        case ShapeAlignment::Centre: return overhang + Align(area, x.alignment, box_.x.Size());
        default:
            // A single shape stops short of the edge by its right wrap distance.
            return overhang + Align(area, x.alignment, box_.x.Size()) -
                   (shape_.isGroup ? 0 : shape_.wrapDistances.right);
        }
    }

    // The host can keep this alignment by itself.
    int64_t AlignInColumn()
    {
        const int64_t spare = column_.Size() - box_.x.Size();
        switch (shape_.x.alignment) {
        case ShapeAlignment::Start: shape_.hostFlags = ObjectFlag::AlignLeft; return paragraph_.leftIndent;
        case ShapeAlignment::Centre:
            shape_.hostFlags = ObjectFlag::AlignCentre;
            return (spare - 2 * int64_t{paragraph_.rightIndent}) / 2;
        // With 3000 to spare and a right indent of 200, this gives 2800, and centring gives 1300.
        default: shape_.hostFlags = ObjectFlag::AlignRight; return spare - paragraph_.rightIndent;
        }
    }

    ShapeRecord& shape_;
    const SectionRecord& section_;
    const HostParagraphFormat& paragraph_;
    Box box_;
    Interval column_;
    std::optional<CellGeometry> cell_;  // when the shape is laid out in it
};

// Shapes that are placed from the page keep their distances from each other; the topmost goes to its paragraph.
class PageRelativeRun {
public:
    void Add(ShapeRecord& shape, uint32_t anchor, int64_t pageOffset)
    {
        // A new paragraph closes the run before it, so shapes of one paragraph have to be added
        // one after another.
        if (std::exchange(anchor_, anchor) != anchor)
            Finish();
        top_ = std::min(top_, pageOffset);
        shape.y.position += pageOffset;
        shapes_.push_back(&shape);
    }

    void Finish()
    {
        // Offsets of 1740 and 2000 end up as 0 and 260. The list is emptied here, so a second call
        // changes nothing.
        for (ShapeRecord* shape : std::exchange(shapes_, {}))
            shape->y.position -= top_;
        top_ = INT64_MAX;
    }

private:
    uint32_t anchor_ = 0;
    int64_t top_ = INT64_MAX;
    std::vector<ShapeRecord*> shapes_;
};

}  // namespace

// Goes one level deep; the caller descends. With the group at 500 and a coordinate origin of 100,
// a member's offset of 300 gives 700.
void PlaceMembers(ShapeRecord& group)
{
    for (ShapeRecord& member : group.members) {
        member.x.position = group.x.position + member.x.offset - group.x.coordinateOrigin;
        member.y.position = group.y.position + member.y.offset - group.y.coordinateOrigin;
    }
}

void ComputeAnchorPositions(TextBlock& block, ShapeList& shapes, const SectionList& sections)
{
    const HostTextBlock& content = block.content;
    CellFinder cells(content);
    PageRelativeRun run;
    for (AnchorRecord& anchor : block.anchors) {
        ShapeRecord& shape = shapes[anchor.shape];
        // Finds the first paragraph that does not end before the anchor; there must be one, as the
        // result is dereferenced.
        const HostParagraph paragraph = *std::ranges::partition_point(
            content.paragraphs, [&](HostParagraph p) { return p.last < anchor.position; });
        // The cell is looked up before the anchor moves to its paragraph's start, because
        // CellFinder cannot go back.
        const auto cell = shape.inTable ? cells.At(anchor.position) : std::nullopt;
        // An inline frame becomes a character in the text, so it has to keep its exact place.
        if (!shape.IsInlineFrame())
            anchor.position = paragraph.first;

        ShapePlacer placer(shape, sections.At(anchor.section), content.paragraphFormats[paragraph.formatIndex - 1],
                           cell);
        placer.PlaceHorizontally();
        if (const auto pageOffset = placer.PlaceVertically(anchor.position))
            run.Add(shape, anchor.position, *pageOffset);
    }
    // Without this the last run would keep its distances from the top of the page.
    run.Finish();
}

}  // namespace kvdocx
