/*
 * Turns one block of text, addressed by 1-based positions, into w:p elements, one WriteParagraph
 * call at a time. Each call finds the paragraph at position_, writes its w:pPr, its anchored
 * objects and its characters, and leaves position_ just past what it covered. The indexes of the
 * next run, inline object and positioned object move only forward, so calls must follow the text
 * order. Runs are loaded as the position reaches them, and the latest format also sizes the
 * paragraph mark. A text frame leads back into WriteStory, so the writing is recursive.
 */
#include "export/paragraph_writer.h"

#include "export/content/ole_writer.h"
#include "export/content/picture_writer.h"
#include "export/content/vml_shapes.h"

#include <algorithm>
#include <utility>

namespace kvdocx {
namespace {

bool IsText(char16_t character)
{
    // Tab is the one code below the space that stays in the text; the others go to
    // WriteControlCode.
    return character >= u' ' || character == ControlCode::Tab;
}

bool IsLink(HostMarkerKind kind)
{
    return kind == HostMarkerKind::ExternalLink || kind == HostMarkerKind::InternalLink;
}

bool StartsWithTable(const HostTextBlock& text)
{
    // Positions start at 1, so a first cell at 1 means that the block opens with a table and not
    // with a paragraph.
    return std::ranges::any_of(
        text.tables, [](const HostTable& table) { return !table.cells.empty() && table.cells.front().first <= 1; });
}

int64_t TextWidthOf(const ObjectPlacement& placement, const ExportFrame& frame)
{
    // A scaled width of 5000 with a border of 20 and insets of 100 on each side leaves 5000 - 40 -
    // 200 = 4760.
    return placement.ScaledWidth() - 2 * int64_t{frame.borderWidth} - frame.insets.left - frame.insets.right;
}

}  // namespace

ParagraphWriter::ParagraphWriter(const ExportBlock& block, StoryTarget& target, const DocumentTables& tables,
                                 StoryListCounters& listCounters)
    : block_(block), text_(*block.text), target_(target), tables_(tables), listCounters_(listCounters),
      markers_(text_, runs_, tables.counters.bookmarks)
{
    // Keeps fontIndexes_ parallel to text_.fonts, so that a run's formatIndex - 1 selects from
    // both.
    for (const FontRecord& font : text_.fonts)
        fontIndexes_.push_back(tables.fonts.AddFont(font));
    // Gives the run writer a format before the first run is loaded; the block must hold at least
    // one run.
    runs_.SetFormat(FormatOf(text_.runs.front()));
}

HostCharacterFormat ParagraphWriter::FormatOf(HostCharRun run) const
{
    return {text_.fonts[run.formatIndex - 1], run.baselineOffset, run.colour, run.background};
}

std::optional<XmlNode> ParagraphWriter::WriteParagraph(const Place& place, uint32_t limit)
{
    // Text beyond the last paragraph, which a sound block does not have, continues it.
    while (paragraphIndex_ + 1 < text_.paragraphs.size() && text_.paragraphs[paragraphIndex_].last < position_)
        ++paragraphIndex_;
    const uint32_t mark = text_.paragraphs[paragraphIndex_].last;
    const uint32_t start = paragraphIndex_ == 0 ? 1 : text_.paragraphs[paragraphIndex_ - 1].last + 1;
    // With a limit of 19 before a table at 20, a mark at 15 ends the paragraph at 15, while a mark
    // at 30 has it cut at 19 and a later call writes the rest.
    const uint32_t last = mark < position_ ? limit : std::min(mark, limit);
    // A position past the start means that a table has already cut this paragraph and that this is
    // its remainder.
    LoadCurrentParagraph(position_ != start, place.textWidth);

    const XmlNode node = place.container.AddChild(ElementToken::p);
    const XmlNode properties = WriteProperties(node, paragraph_);
    // Has to come before the objects, which go into the paragraph that the run writer holds.
    runs_.StartParagraph(node, RunBaseOf(style_));
    WriteAnchoredObjects(last);
    WriteCharacters(last, mark);

    // Pending text goes out while its marker is still open; the result also decides whether the
    // caller gets the w:pPr.
    const bool endsInText = runs_.FlushRunText().has_value();
    markers_.CloseMarker();
    // Waits for the characters, because the size comes from the format that is current at the end
    // of the paragraph.
    WriteParagraphMarkSize(properties);
    // After a page break the host starts a paragraph on the new page, unless the container already goes on with one.
    if (std::exchange(endsInPageBreak_, false) && last == mark && !FollowedByAddedParagraph(place, mark, limit))
        AddEmptyParagraph(place.container);
    return endsInText ? std::optional(properties) : std::nullopt;
}

// Whether the container goes on with a paragraph that would be written as the one added after a page break. It is
// that paragraph when it was read back, and adding another would add one more on every round trip.
bool ParagraphWriter::FollowedByAddedParagraph(const Place& place, uint32_t mark, uint32_t limit) const
{
    if (mark < limit)
        return IsAddedParagraph({block_, paragraphIndex_ + 1, nextRun_, nextPositionedObject_});
    // Beyond this paragraph a block that is cut here holds only its terminator.
    const ExportBlock* next = place.continuation;
    // With three characters the terminator is at 4, so a mark at 3 leaves nothing else here and
    // the next block is examined.
    return next && mark == text_.text.size() && !StartsWithTable(*next->text) && IsAddedParagraph({*next, 0, 0, 0});
}

bool ParagraphWriter::IsAddedParagraph(const Pending& next) const
{
    const HostTextBlock& text = *next.block.text;
    if (next.paragraph >= text.paragraphs.size())
        return false;
    // Where the paragraph starts; it is empty when its mark stands at this same position.
    const uint32_t position = next.paragraph == 0 ? 1 : text.paragraphs[next.paragraph - 1].last + 1;
    const size_t format = text.paragraphs[next.paragraph].formatIndex - 1;
    const bool inList = !text.listFormats.empty() && text.listFormats[format].list.IsList();
    return text.paragraphs[next.paragraph].last == position && !inList &&
           text.paragraphFormats[format] == paragraph_.format && StyleOf(text, next.paragraph) == style_ &&
           HoldsBareMark(next, position);
}

// Whether the mark at that position has the size of the current run, and no object or marker.
bool ParagraphWriter::HoldsBareMark(const Pending& next, uint32_t position) const
{
    const auto& objects = next.block.positionedObjects;
    if (next.positionedObject < objects.size() && objects[next.positionedObject].placement.anchor <= position)
        return false;
    const HostTextBlock& text = *next.block.text;
    size_t run = next.run;
    for (; run < text.runs.size() && text.runs[run].first <= position; ++run) {
        if (text.runs[run].markerId != 0)
            return false;
    }
    // The last run that starts by the mark governs it, and that may be one loaded earlier. The
    // lower bound of 1 keeps the index valid.
    const HostCharRun mark = text.runs[std::max<size_t>(run, 1) - 1];
    return mark.markerId == 0 && HalfPointsOf(text.fonts[mark.formatIndex - 1]) == HalfPointsOf(runs_.Format().font);
}

void ParagraphWriter::LoadCurrentParagraph(bool isRemainder, int64_t textWidth)
{
    const size_t format = text_.paragraphs[paragraphIndex_].formatIndex - 1;
    style_ = StyleOf(text_, paragraphIndex_);
    paragraph_ = {text_.paragraphFormats[format], std::nullopt, textWidth};
    if (text_.listFormats.empty() || !text_.listFormats[format].list.IsList())
        return;
    // The remainder of a list item gets no second number and loses its hanging indent: -360
    // becomes 0, while 200 stays.
    if (isRemainder)
        paragraph_.format.firstLineIndent = static_cast<int16_t>(std::max<int>(paragraph_.format.firstLineIndent, 0));
    else
        paragraph_.list = GetListNumbering(text_.listFormats[format].list);
}

const ExportStyle* ParagraphWriter::StyleOf(const HostTextBlock& text, size_t paragraph) const
{
    // A block without paragraph styles looks up style number 0.
    return tables_.styles.Find(text.paragraphStyles.empty() ? 0 : +text.paragraphStyles[paragraph].styleNumber);
}

// A number looks like the first character of its paragraph.
ListReference ParagraphWriter::GetListNumbering(const ParagraphListFormat& list) const
{
    // WriteCharacters loads the runs later, so this looks ahead from nextRun_, without moving it,
    // to the last run that starts by position_.
    size_t next = std::max<size_t>(nextRun_, 1);
    while (next < text_.runs.size() && text_.runs[next].first <= position_)
        ++next;
    const HostCharRun run = text_.runs[next - 1];
    return tables_.lists.GetListNumbering(
        {list, paragraph_.format, FormatOf(run), fontIndexes_[run.formatIndex - 1], text_.strings}, listCounters_);
}

XmlNode ParagraphWriter::WriteProperties(XmlNode paragraph, const ExportParagraph& properties) const
{
    const XmlNode node = paragraph.AddChild(ElementToken::pPr);
    if (style_)
        node.AddValue(ElementToken::pStyle, style_->id);
    WriteParagraphProperties(node, properties, ParagraphBaseOf(style_));
    return node;
}

void ParagraphWriter::WriteParagraphMarkSize(XmlNode properties) const
{
    // w:sz counts half-points, so a font of 11 points gives 22.
    properties.AddChild(ElementToken::rPr).AddValue(ElementToken::sz, HalfPointsOf(runs_.Format().font));
}

XmlNode ParagraphWriter::AddEmptyParagraph(XmlNode container)
{
    // Takes format and style from the paragraph loaded last, and the mark size from the current
    // run, so it belongs after WriteParagraph.
    const XmlNode properties =
        WriteProperties(container.AddChild(ElementToken::p), {paragraph_.format, std::nullopt, paragraph_.textWidth});
    WriteParagraphMarkSize(properties);
    return properties;
}

void ParagraphWriter::WriteAnchoredObjects(uint32_t last)
{
    // The exchange clears the frame in the target that all blocks of the story share, so that it
    // is written once, in the first paragraph.
    if (const ExportObject* frame = std::exchange(target_.pageFrame, nullptr))
        WriteObject(*frame);
    // The loop stops at the first anchor beyond last, so it relies on the objects being in
    // ascending anchor order.
    const auto& objects = block_.positionedObjects;
    while (nextPositionedObject_ < objects.size() && objects[nextPositionedObject_].placement.anchor <= last)
        WriteObject(objects[nextPositionedObject_++]);
}

void ParagraphWriter::WriteRemainingObjects()
{
    // The largest 16-bit position serves as an open end. The objects go into the paragraph that
    // the run writer started last.
    WriteAnchoredObjects(UINT16_MAX);
}

void ParagraphWriter::WriteCharacters(uint32_t last, uint32_t mark)
{
    // Comes before LoadRuns, so that a run that starts here can still replace the marker.
    ReopenContinuedLink();
    // Leaves out the mark but includes the last position before a table. Two characters with their
    // mark at 3 give an end of 3, and so does a cut at 2.
    const uint32_t end =
        std::min<uint32_t>(last == mark ? last : last + 1, static_cast<uint32_t>(text_.text.size()) + 1);
    // Once position_ reaches the mark, loading again picks up a run that starts there, which then
    // sets the size of the mark. An empty paragraph gets this from the first load.
    for (LoadRuns(); position_ < end; LoadRuns()) {
        const uint32_t runEnd =
            nextRun_ < text_.runs.size() ? std::min<uint32_t>(text_.runs[nextRun_].first, end) : end;
        // A surrogate pair is one character, even when a run ends between its halves.
        const std::u16string_view rest = std::u16string_view(text_.text).substr(position_ - 1, end - position_);
        const size_t length = runEnd - position_;
        // CutText returns fewer units where the cut would split a pair, and the piece then takes
        // one more: a run end at length 3, between two halves, gives a piece of 4.
        const std::u16string_view piece = rest.substr(0, CutText(rest, length).size() == length ? length : length + 1);
        position_ += static_cast<uint32_t>(piece.size());
        WritePiece(piece);
        // Reached when a table cuts the paragraph; another LoadRuns would bring in runs that
        // belong to the table.
        if (position_ > last)
            break;
    }
    // Steps over the mark, which is not written as a character.
    position_ = last + 1;
}

// A link whose run goes on from the paragraph before was closed there.
void ParagraphWriter::ReopenContinuedLink()
{
    if (nextRun_ == 0)
        return;
    const HostCharRun run = text_.runs[nextRun_ - 1];
    // A link at 5 with length 10 covers 5 to 14, so it is reopened for a paragraph that starts at
    // 12 but not for one at 15.
    if (IsLink(run.markerKind) && uint32_t{run.first} + run.length > position_)
        markers_.ChangeMarker(run);
}

// Text in one format, with the control codes that it holds.
void ParagraphWriter::WritePiece(std::u16string_view piece)
{
    while (!piece.empty()) {
        const std::u16string_view text = TakeWhile(piece, IsText);
        if (text.empty()) {
            WriteControlCode(piece.front());
            piece.remove_prefix(1);
        } else if (!markers_.SkipsResult()) {
            // Text after a page break means that the break no longer ends the paragraph.
            runs_.AppendText(text);
            endsInPageBreak_ = false;
        }
    }
}

// All that start by the current position; the empty ones among them only carry their markers.
void ParagraphWriter::LoadRuns()
{
    for (; nextRun_ < text_.runs.size() && text_.runs[nextRun_].first <= position_; ++nextRun_) {
        // Buffered text belongs to the previous format and marker, so it goes out before either
        // changes.
        runs_.FlushRunText();
        runs_.SetFormat(FormatOf(text_.runs[nextRun_]));
        markers_.ChangeMarker(text_.runs[nextRun_]);
    }
}

void ParagraphWriter::WriteControlCode(char16_t code)
{
    // The object is taken even within a skipped result; otherwise the next object code would get
    // the wrong one.
    const bool hasObject = code == ControlCode::Object && nextInlineObject_ < block_.inlineObjects.size();
    const ExportObject* object = hasObject ? &block_.inlineObjects[nextInlineObject_++] : nullptr;
    if (markers_.SkipsResult())
        return;
    const auto writeBreak = [this](BreakType type) {
        runs_.AddToRun(ElementToken::br).SetAttribute(AttributeToken::type, type);
    };
    switch (code) {
    case ControlCode::Object:
        // The object goes into the paragraph itself, so text still in the buffer must be written
        // first to stay ahead of it.
        runs_.FlushRunText();
        if (object)
            WriteObject(*object);
        break;
    case ControlCode::LineBreak: writeBreak(BreakType::textWrapping); break;
    case ControlCode::PageBreak: writeBreak(BreakType::page); break;
    case ControlCode::ColumnBreak: writeBreak(BreakType::column); break;
    case ControlCode::SoftHyphen:
    case ControlCode::OtherSoftHyphen: runs_.AddToRun(ElementToken::softHyphen); break;
    default: return;
    }
    // Another break, a soft hyphen or an object clears the flag; an unhandled code returns above
    // and leaves it as it was.
    endsInPageBreak_ = code == ControlCode::PageBreak;
}

void ParagraphWriter::WriteObject(const ExportObject& object)
{
    const XmlNode paragraph = runs_.Paragraph();
    const auto& [placement, content] = object;
    if (const auto* picture = std::get_if<ExportPicture>(&content)) {
        WritePicture(paragraph, target_.owner, placement, *picture, tables_.counters);
    } else if (const auto* embedded = std::get_if<ExportOleObject>(&content)) {
        WriteOleObject(paragraph, target_.owner, placement, *embedded, tables_.counters);
    } else if (std::holds_alternative<DamagedOleObject>(content)) {
        WriteOlePlaceholder(paragraph, placement, tables_.counters);
    } else if (const auto* held = std::get_if<std::unique_ptr<ExportFrame>>(&content)) {
        const ExportFrame& frame = **held;
        // The frame's story gets its own text width but neither sections nor a page frame, so it
        // cannot end a section of the body.
        WriteStory(frame.story,
                   {WriteFrameShape(paragraph, placement, frame, tables_.counters), target_.owner,
                    TextWidthOf(placement, frame)},
                   tables_);
    }
}

}  // namespace kvdocx
