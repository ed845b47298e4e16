#include "import/properties/host_paragraph_format.h"

#include "foundation/narrow.h"

namespace kvdocx {
namespace {

using Format = HostParagraphFormat;

// A default stop lies at least this far beyond the stop or indent before it.
constexpr int32_t MinimumTabGap = 28;
constexpr int32_t EdgeTolerance = 4;

uint16_t FlagsOf(const ParagraphProperties& paragraph)
{
    const auto when = [](bool condition, Format::Flag flag) { return condition ? flag : 0; };
    return static_cast<uint16_t>(
        when(paragraph.justification == Justification::both, Format::AlignJustified) |
        when(paragraph.justification == Justification::center, Format::AlignCentre) |
        when(paragraph.justification == Justification::right, Format::AlignRight) |
        when(paragraph.keepLines, Format::KeepLines) | when(paragraph.keepNext, Format::KeepWithNext) |
        when(paragraph.pageBreakBefore, Format::PageBreakBefore) | when(paragraph.widowControl, Format::WidowControl) |
        when(paragraph.line < 0 || paragraph.lineRule == LineRule::exact, Format::ExactLineHeight));
}

uint16_t LineSpacingOf(const ParagraphProperties& paragraph)
{
    if (paragraph.line >= 0 && paragraph.lineRule == LineRule::auto_)
        return Saturate<int16_t>(MultiplyDivide(paragraph.line, Format::SingleSpacing, UnitsPerLine));
    if (paragraph.line == 0 && paragraph.lineRule == LineRule::atLeast)
        return Format::SingleSpacing;
    return static_cast<uint16_t>(Saturate<int16_t>(std::abs(int64_t{paragraph.line})) | Format::LineHeightInTwips);
}

// The host has one kind of line for all sides: the first side's.
HostParagraphBorders BordersOf(const BorderSet& borders)
{
    using Host = HostParagraphBorders;
    constexpr Host::Flag SideFlags[OuterSideCount] = {Host::Top, Host::Left, Host::Bottom, Host::Right};
    Host host;
    for (size_t side = 0; side < OuterSideCount; ++side) {
        const Border& border = borders[side];
        if (!border.IsVisible())
            continue;
        if (host.flags == 0) {
            const bool isDouble = border.style == BorderStyle::double_ || border.style == BorderStyle::triple;
            host = {isDouble ? Host::DoubleLine : Host::SingleLine,
                    border.WidthOfLines(border.style == BorderStyle::thick ? 2 : 1), border.space};
        }
        host.flags |= SideFlags[side];
    }
    if (host.flags != 0 && borders[InsideH].style == BorderStyle::none)
        host.flags |= Host::NoneBetween;
    return host;
}

class TabStopBuilder {
public:
    TabStopBuilder(Format& format, const ParagraphPlace& place, const DocumentSettings& settings)
        : stops_(format.tabStops), place_(place), settings_(settings), left_(format.leftIndent),
          firstLine_(format.firstLineIndent), rightEdge_(place.availableWidth - format.rightIndent)
    {
    }

    void Build(const TabStops& stated)
    {
        AddStatedStops(stated);
        if (!place_.inStyle && settings_.hangingIndentIsTabStop && left_ > 0 && left_ < HostTabStop::Unused)
            InsertStopAtIndent();
        if (count_ == 0 && firstLine_ < -MinimumTabGap && !place_.numbered)
            AddDefaultStopsAfter(left_ + firstLine_);
        else if (!place_.inStyle && !(place_.inTable && stops_.front().type == HostTabType::Decimal))
            Complete();
    }

private:
    void AddStatedStops(const TabStops& stated)
    {
        // The stops of headers and footers are often meant for a wider page.
        bool mayPullBack = place_.inHeaderOrFooter && place_.availableWidth > 0;
        for (TabStop stop : stated) {
            if (count_ == stops_.size() || (place_.numbered && stop.position < left_))
                continue;
            if (mayPullBack && stop.position > left_ && stop.position >= rightEdge_) {
                mayPullBack = false;
                if (rightEdge_ - 1 > LastPosition())
                    stop.position = static_cast<uint16_t>(rightEdge_ - 1);
            }
            stops_[count_++] = {TypeOf(stop), stop.position};
        }
    }

    HostTabType TypeOf(TabStop stop) const
    {
        const bool atEdge = !place_.inTable && !place_.inStyle && rightEdge_ > 0 &&
                            std::abs(rightEdge_ - stop.position) <= EdgeTolerance;
        switch (stop.kind) {
        case TabStopKind::center: return HostTabType::Centre;
        case TabStopKind::decimal: return HostTabType::Decimal;
        case TabStopKind::right: return atEdge ? HostTabType::RightAtEdge : HostTabType::Right;
        default: return HostTabType::Left;
        }
    }

    void InsertStopAtIndent()
    {
        const auto place = std::ranges::find_if(stops_, [this](HostTabStop stop) { return stop.position >= left_; });
        if (place == stops_.end() || place->position == left_)
            return;
        std::shift_right(place, stops_.end(), 1);
        *place = {HostTabType::Left, static_cast<uint16_t>(left_)};
        count_ = std::min(count_ + 1, stops_.size());
    }

    // A stop at the right edge takes its place from the edge, and the host reads no stop after it.
    void Complete()
    {
        const auto edge = std::ranges::find(stops_, HostTabType::RightAtEdge, &HostTabStop::type);
        if (edge != stops_.end()) {
            edge->position = 0;
            std::fill(edge + 1, stops_.end(), HostTabStop());
        } else if (count_ == 0) {
            FillTabStops(stops_, 0, settings_.defaultTabInterval, settings_.defaultTabInterval);
        } else {
            AddDefaultStopsAfter(LastPosition());
        }
    }

    void AddDefaultStopsAfter(int32_t position)
    {
        if (const int64_t interval = settings_.defaultTabInterval; interval != 0)
            FillTabStops(stops_, count_, interval * ((position + MinimumTabGap) / interval + 1), interval);
    }

    int32_t LastPosition() const { return count_ == 0 ? 0 : stops_[count_ - 1].position; }

    HostTabStops& stops_;
    size_t count_ = 0;
    const ParagraphPlace& place_;
    const DocumentSettings& settings_;
    int32_t left_;
    int32_t firstLine_;
    int32_t rightEdge_;
};

}  // namespace

HostParagraphFormat BuildHostParagraphFormat(const ParagraphProperties& paragraph, const ParagraphPlace& place,
                                             const DocumentSettings& settings)
{
    const int32_t firstLine = std::clamp(paragraph.firstLineIndent, -INT16_MAX, +INT16_MAX);
    Format format{
        .flags = FlagsOf(paragraph),
        .leftIndent = Saturate<int16_t>(std::max({paragraph.leftIndent, -firstLine, 0})),
        .rightIndent = Saturate<int16_t>(std::max(paragraph.rightIndent, 0)),
        .firstLineIndent = static_cast<int16_t>(firstLine),
        .spaceBefore = Saturate<int16_t>(paragraph.spaceBefore),
        .spaceAfter = Saturate<int16_t>(paragraph.spaceAfter),
        .lineSpacing = LineSpacingOf(paragraph),
        .borders = BordersOf(paragraph.borders),
    };
    TabStopBuilder(format, place, settings).Build(paragraph.tabStops);
    return format;
}

void ApplyFrameAlignment(HostParagraphFormat& format, VmlAnchorAlign alignment)
{
    if (alignment == VmlAnchorAlign::left)
        return;
    const Format::Flag flag = alignment == VmlAnchorAlign::center   ? Format::AlignCentre
                              : alignment == VmlAnchorAlign::inside ? Format::AlignLeft
                                                                    : Format::AlignRight;
    format.flags = static_cast<uint16_t>((format.flags & ~Format::AlignmentMask) | flag);
}

}  // namespace kvdocx
