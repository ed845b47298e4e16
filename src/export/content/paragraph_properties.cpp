/*
 * Turns a host paragraph format into the children of a w:pPr, leaving out what the base style
 * already gives. PropertyWriter holds the format and the base side by side, and its Write method
 * calls one step per property in the order the schema demands. With no base, the comparison runs
 * against a default format, and most numeric properties are written regardless. Something the base
 * has and the paragraph lacks must be cancelled explicitly, which is why off values, absent
 * borders, cleared tab stops and list number 0 appear in the output.
 */
#include "export/content/paragraph_properties.h"

#include "export/content/run_properties.h"
#include "foundation/narrow.h"
#include "foundation/vocabulary/enum_values.h"

namespace kvdocx {
namespace {

using Format = HostParagraphFormat;
using Borders = HostParagraphBorders;

// The array ends at the first unused entry or at the first stop at the right edge, and the latter
// still belongs to the result. Left stops at 720 and 1440 followed by an unused entry give two
// stops; one at 720 followed by an edge stop also gives two.
std::span<const HostTabStop> UsedStops(const HostTabStops& stops)
{
    const auto end = std::ranges::find_if(stops, [](HostTabStop stop) {
        return stop.type == HostTabType::RightAtEdge || stop.position == HostTabStop::Unused;
    });
    return {stops.begin(), end != stops.end() && end->type == HostTabType::RightAtEdge ? end + 1 : end};
}

bool HasTabStop(std::span<const HostTabStop> stops, HostTabStop stop)
{
    return std::ranges::find(stops, stop) != stops.end();
}

TabStopKind KindOf(HostTabType type)
{
    switch (type) {
    case HostTabType::Right:
    case HostTabType::RightAtEdge: return TabStopKind::right;
    case HostTabType::Centre: return TabStopKind::center;
    case HostTabType::Decimal: return TabStopKind::decimal;
    default: return TabStopKind::left;
    }
}

// Compares the masked bits as a whole, so a combination that equals none of the three cases
// becomes left.
Justification JustificationOf(uint16_t flags)
{
    switch (flags & Format::AlignmentMask) {
    case Format::AlignRight: return Justification::right;
    case Format::AlignCentre: return Justification::center;
    case Format::AlignJustified: return Justification::both;
    default: return Justification::left;
    }
}

// Keeps a reference to the paragraph, which must outlive the writer; the base is copied, so a null
// base simply becomes a default format with hasBase_ false.
class PropertyWriter {
public:
    PropertyWriter(XmlNode node, const ExportParagraph& paragraph, const HostStyleRecord* base)
        : node_(node), paragraph_(paragraph), format_(paragraph.format), hasBase_(base != nullptr),
          base_(base ? base->paragraph : Format()), baseIsList_(base && base->list.list.IsList())
    {
    }

    void Write() const
    {
        // The order of the steps from here on is the schema's sequence for w:pPr, so a new
        // property has to go in at its own place.
        WriteFlag(ElementToken::keepNext, Format::KeepWithNext);
        WriteFlag(ElementToken::keepLines, Format::KeepLines);
        WriteFlag(ElementToken::pageBreakBefore, Format::PageBreakBefore);
        // A reader takes widow control as on when nothing states it, so without a base it is
        // written even when off.
        if (!hasBase_ || FlagDiffers(Format::AnyWidowControl))
            WriteOnOff(node_, ElementToken::widowControl, Has(Format::AnyWidowControl));
        // When only the base is in a list, the default reference writes numId 0, which takes the
        // paragraph out of the inherited list.
        if (paragraph_.list || baseIsList_)
            WriteNumbering(paragraph_.list.value_or(ListReference()));
        // A change of width or distance alone doesn't matter while neither side draws a border.
        if (format_.borders != base_.borders && ((format_.borders.flags | base_.borders.flags) & Borders::Sides))
            WriteBorders();
        WriteTabStops();
        WriteSpacing();
        WriteIndents();
        if (Differs(JustificationOf(format_.flags), JustificationOf(base_.flags)))
            node_.AddValue(ElementToken::jc, JustificationOf(format_.flags));
    }

private:
    bool Has(uint16_t flags) const { return (format_.flags & flags) != 0; }
    // For a mask of several bits, having one of them counts the same as having all.
    bool FlagDiffers(uint16_t flags) const { return Has(flags) != ((base_.flags & flags) != 0); }
    bool Differs(auto value, auto baseValue) const { return !hasBase_ || value != baseValue; }

    // A bare element means on. Off is written out only where the base is on, since leaving the
    // element out would inherit it.
    void WriteFlag(ElementToken token, Format::Flag flag) const
    {
        if (FlagDiffers(flag) && Has(flag))
            node_.AddChild(token);
        else if (FlagDiffers(flag))
            WriteOnOff(node_, token, false);
    }

    void WriteNumbering(ListReference list) const
    {
        const XmlNode numbering = node_.AddChild(ElementToken::numPr);
        numbering.AddValue(ElementToken::ilvl, list.level);
        numbering.AddValue(ElementToken::numId, list.instance);
    }

    void WriteBorders() const
    {
        const XmlNode borders = node_.AddChild(ElementToken::pBdr);
        const uint16_t flags = format_.borders.flags;
        WriteBorder(borders, ElementToken::top, flags & Borders::Top, BorderStyle::none);
        WriteBorder(borders, ElementToken::left, flags & Borders::Left, BorderStyle::none);
        WriteBorder(borders, ElementToken::bottom, flags & Borders::Bottom, BorderStyle::none);
        WriteBorder(borders, ElementToken::right, flags & Borders::Right, BorderStyle::none);
        // The line between like paragraphs is written if the format or the base asks for it. It is
        // drawn only if the format asks for it and has a top or bottom border; otherwise nil
        // cancels the base's line.
        const auto statesBetween = [](uint16_t of) {
            return (of & Borders::Sides) != 0 && (of & Borders::NoneBetween) == 0;
        };
        if (statesBetween(flags) || statesBetween(base_.borders.flags))
            WriteBorder(borders, ElementToken::between,
                        statesBetween(flags) && flags & (Borders::Top | Borders::Bottom), BorderStyle::nil);
    }

    // The absent style is written for a missing side so that the base's border doesn't show
    // through. A line is double only if the double bit is set without the single one.
    void WriteBorder(XmlNode borders, ElementToken side, bool present, BorderStyle absent) const
    {
        const Borders line = format_.borders;
        const bool isDouble = (line.flags & (Borders::SingleLine | Borders::DoubleLine)) == Borders::DoubleLine;
        const XmlNode border = borders.AddValue(side, !present   ? absent
                                                      : isDouble ? BorderStyle::double_
                                                                 : BorderStyle::single);
        // A thin line can round down to nothing: 2 twips are 2 * 8 / 20 = 0 eighths, and the size
        // is then left out.
        if (present && BorderSizeOf(line.width) != 0)
            border.SetAttribute(AttributeToken::sz, BorderSizeOf(line.width));
        if (present)
            border.SetAttribute(AttributeToken::space, MultiplyDivide(line.distance, 1, TwipsPerPoint));
    }

    // With stops at 720 and 1440 in the base and at 720 and 2160 in the paragraph, this writes
    // 2160 and then clears 1440. The w:tabs element is made with the first stop written, so it is
    // never empty.
    void WriteTabStops() const
    {
        const auto stops = UsedStops(format_.tabStops);
        const auto baseStops = UsedStops(base_.tabStops);
        std::optional<XmlNode> tabs;
        std::vector<int64_t> written;
        const auto write = [&](TabStopKind kind, int64_t position) {
            tabs = tabs ? *tabs : node_.AddChild(ElementToken::tabs);
            tabs->AddValue(ElementToken::tab, kind).SetAttribute(AttributeToken::pos, position);
            written.push_back(position);
        };
        for (const HostTabStop stop : stops) {
            // An edge stop is written even if the base has one too, because its position depends
            // on the text width, which a style doesn't have.
            if (stop.type == HostTabType::RightAtEdge && paragraph_.textWidth)
                write(TabStopKind::right, std::max<int64_t>(*paragraph_.textWidth, 0));
            else if (stop.type != HostTabType::RightAtEdge && !HasTabStop(baseStops, stop))
                write(KindOf(stop.type), stop.position);
        }
        for (const HostTabStop stop : baseStops) {
            // A stop that was just written at the same position replaces the base's, and a clear
            // after it would remove it again.
            if (!HasTabStop(stops, stop) && std::ranges::count(written, int64_t{stop.position}) == 0)
                write(TabStopKind::clear, stop.position);
        }
    }

    // Attributes that don't differ are left out and so inherited. The exact flag counts as a
    // change of line spacing, since it selects the line rule.
    void WriteSpacing() const
    {
        const bool before = Differs(format_.spaceBefore, base_.spaceBefore);
        const bool after = Differs(format_.spaceAfter, base_.spaceAfter);
        const bool line = Differs(format_.lineSpacing, base_.lineSpacing) || FlagDiffers(Format::ExactLineHeight);
        if (!before && !after && !line)
            return;
        const XmlNode spacing = node_.AddChild(ElementToken::spacing);
        if (before)
            spacing.SetAttribute(AttributeToken::before, std::max<int>(format_.spaceBefore, 0));
        if (after)
            spacing.SetAttribute(AttributeToken::after, std::max<int>(format_.spaceAfter, 0));
        if (line)
            WriteLineSpacing(spacing);
    }

    void WriteLineSpacing(XmlNode spacing) const
    {
        // One bit of the value tells its unit. Without it the value is relative to SingleSpacing,
        // so twice SingleSpacing becomes twice UnitsPerLine with the auto rule, and the exact flag
        // has no effect.
        const bool inTwips = (format_.lineSpacing & Format::LineHeightInTwips) != 0;
        const int32_t value = format_.lineSpacing & ~Format::LineHeightInTwips;
        spacing.SetAttribute(AttributeToken::line,
                             inTwips ? value : MultiplyDivide(value, UnitsPerLine, Format::SingleSpacing));
        spacing.SetAttribute(AttributeToken::lineRule, !inTwips                       ? LineRule::auto_
                                                       : Has(Format::ExactLineHeight) ? LineRule::exact
                                                                                      : LineRule::atLeast);
    }

    void WriteIndents() const
    {
        const bool left = Differs(format_.leftIndent, base_.leftIndent);
        const bool right = Differs(format_.rightIndent, base_.rightIndent);
        const bool firstLine = Differs(format_.firstLineIndent, base_.firstLineIndent);
        if (!left && !right && !firstLine)
            return;
        const XmlNode indents = node_.AddChild(ElementToken::ind);
        if (left)
            indents.SetAttribute(AttributeToken::left, format_.leftIndent);
        if (right)
            indents.SetAttribute(AttributeToken::right, format_.rightIndent);
        if (firstLine)
            SetFirstLineIndent(indents, format_.firstLineIndent);
    }

    XmlNode node_;
    const ExportParagraph& paragraph_;
    Format format_;
    bool hasBase_;
    Format base_;
    bool baseIsList_;
};

}  // namespace

void WriteParagraphProperties(XmlNode properties, const ExportParagraph& paragraph, const HostStyleRecord* base)
{
    PropertyWriter(properties, paragraph, base).Write();
}

// The sign selects the attribute, as a hanging indent is stated as a positive number: -360 becomes
// hanging 360, and 360 becomes firstLine 360.
void SetFirstLineIndent(XmlNode indents, int32_t indent)
{
    indents.SetAttribute(indent < 0 ? AttributeToken::hanging : AttributeToken::firstLine, std::abs(indent));
}

// 15 twips give 15 * 8 / 20 = 6 eighths, or three quarters of a point; 300 twips would give 120
// and are held at 96, which is 12 points.
int32_t BorderSizeOf(uint16_t twips)
{
    constexpr int32_t Widest = 96;
    return std::min(twips * EighthsPerPoint / TwipsPerPoint, Widest);
}

}  // namespace kvdocx
