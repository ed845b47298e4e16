/*
 * Converts paragraph properties into the host's format, with lengths forced into 16 bits. The
 * flags, indents, spacing and borders are worked out first, and the tab stops come last because
 * they are computed from the finished indents. LatestParagraphFormat wraps this in a cache of one
 * entry, and ApplyFrameAlignment can afterwards replace the alignment in a format that the caller
 * owns.
 */
#include "import/properties/host_paragraph_format.h"

#include "foundation/narrow.h"
#include "import/properties/host_tab_stops.h"

namespace kvdocx {
namespace {

using Format = HostParagraphFormat;

uint16_t FlagsOf(const ParagraphProperties& paragraph)
{
    // Left alignment has no entry, so it shows as the absence of the other alignment flags.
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
    // Here the line is a multiple of single spacing: UnitsPerLine gives SingleSpacing, and twice
    // that gives double.
    if (paragraph.line >= 0 && paragraph.lineRule == LineRule::auto_)
        return Saturate<int16_t>(MultiplyDivide(paragraph.line, Format::SingleSpacing, UnitsPerLine));
    // A minimum of zero demands nothing, so the line gets its normal height.
    if (paragraph.line == 0 && paragraph.lineRule == LineRule::atLeast)
        return Format::SingleSpacing;
    // A negative line is a length whatever its rule, and FlagsOf marks it as exact: -300 becomes
    // 300 twips. Widening before abs keeps the lowest int32_t from overflowing.
    return static_cast<uint16_t>(Saturate<int16_t>(std::abs(int64_t{paragraph.line})) | Format::LineHeightInTwips);
}

// The host has one kind of line for all sides: the first side's.
HostParagraphBorders BordersOf(const BorderSet& borders)
{
    using Host = HostParagraphBorders;
    // The order must match the Side enum, whose values index this array.
    constexpr Host::Flag SideFlags[OuterSideCount] = {Host::Top, Host::Left, Host::Bottom, Host::Right};
    Host host;
    for (size_t side = 0; side < OuterSideCount; ++side) {
        const Border& border = borders[side];
        if (!border.IsVisible())
            continue;
        // No flags yet means that this is the first visible side. It settles the line kind, width
        // and space, and later sides add only their own flag. A thick line counts as two lines, so
        // size 8 gives 40 twips, not 20.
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

}  // namespace

HostParagraphFormat BuildHostParagraphFormat(const ParagraphProperties& paragraph, const ParagraphPlace& place,
                                             const DocumentSettings& settings)
{
    // The lower limit is -INT16_MAX, so that the negated value below fits into 16 bits as well.
    const int32_t firstLine = std::clamp(paragraph.firstLineIndent, -INT16_MAX, +INT16_MAX);
    // The left indent is at least as large as the hang, so the first line does not start left of
    // the edge: an indent of 100 with a first line of -300 becomes 300.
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
    BuildHostTabStops(format, paragraph.tabStops, place, settings);
    return format;
}

const HostParagraphFormat& LatestParagraphFormat::Build(const ParagraphProperties& paragraph,
                                                        const ParagraphPlace& place)
{
    // paragraph_ is empty at first, so the first call builds. The settings are not compared and
    // must stay the same for this object's lifetime. The next call that differs overwrites the
    // format returned here.
    if (paragraph_ != paragraph || place_ != place) {
        format_ = BuildHostParagraphFormat(paragraph, place, settings_);
        paragraph_ = paragraph;
        place_ = place;
    }
    return format_;
}

void ApplyFrameAlignment(HostParagraphFormat& format, VmlAnchorAlign alignment)
{
    // For left, the paragraph keeps whatever alignment it has of its own.
    if (alignment == VmlAnchorAlign::left)
        return;
    const Format::Flag flag = alignment == VmlAnchorAlign::center   ? Format::AlignCentre
                              : alignment == VmlAnchorAlign::inside ? Format::AlignLeft
                                                                    : Format::AlignRight;
    format.flags = static_cast<uint16_t>((format.flags & ~Format::AlignmentMask) | flag);
}

}  // namespace kvdocx
