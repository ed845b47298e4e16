/*
 * Fills the fixed array of tab stops in a host paragraph format. Stated stops are copied first,
 * then a stop may be inserted at the hanging indent, and last come default stops in the slots that
 * remain. Each step counts on the stops being in ascending order and on count_ telling how many
 * slots are taken. Where the paragraph stands decides which steps apply: a style, for instance,
 * gets no stop at its indent.
 */
#include "import/properties/host_tab_stops.h"

namespace kvdocx {
namespace {

// A default stop lies at least this far beyond the stop or indent before it.
constexpr int32_t MinimumTabGap = 28;
constexpr int32_t EdgeTolerance = 4;

class TabStopBuilder {
public:
    TabStopBuilder(HostParagraphFormat& format, const ParagraphPlace& place, const DocumentSettings& settings)
        : stops_(format.tabStops), place_(place), settings_(settings), left_(format.leftIndent),
          firstLine_(format.firstLineIndent), rightEdge_(place.availableWidth - format.rightIndent)
    {
    }

    void Build(const TabStops& stated)
    {
        AddStatedStops(stated);
        if (!place_.inStyle && settings_.hangingIndentIsTabStop && left_ > 0 && left_ < HostTabStop::Unused)
            InsertStopAtIndent();
        // With no stops at all, a hanging first line gets default stops counted from where that
        // line begins, not from the indent.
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
            // In a numbered paragraph, stops left of the indent are dropped. Once the array is
            // full, the remaining stops are passed over.
            if (count_ == stops_.size() || (place_.numbered && stop.position < left_))
                continue;
            // Only the first stop at or past the right edge is moved, to one twip inside it: with
            // an edge of 9000, a stop at 9360 goes to 8999. TypeOf then finds it within
            // EdgeTolerance, so outside a table a right stop becomes RightAtEdge. It stays put if
            // the move would break the ascending order.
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
        // An edge of zero or less gives nothing to align with, so a right stop stays an ordinary
        // one.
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
        // No slot is found when all stops lie before the indent and the array is full, and a stop
        // already at the indent is enough.
        if (place == stops_.end() || place->position == left_)
            return;
        // In a full array the last stop falls out, which is why the count is capped below.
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
        // Picks the first multiple of the interval beyond the gap: with 720, position 600 gives
        // 720, but 700 gives 1440, as 720 is only 20 away. An interval of zero must not reach the
        // division.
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

void BuildHostTabStops(HostParagraphFormat& format, const TabStops& stated, const ParagraphPlace& place,
                       const DocumentSettings& settings)
{
    TabStopBuilder(format, place, settings).Build(stated);
}

}  // namespace kvdocx
