// Writes the paragraphs of one text block in order, with their runs, markers and objects.
#pragma once

#include "export/content/marker_writer.h"
#include "export/story_writer.h"

namespace kvdocx {

class ParagraphWriter {
public:
    // Where a paragraph stands.
    struct Place {
        XmlNode container;
        int64_t textWidth;
        const ExportBlock* continuation = nullptr;  // the block in which the container goes on
    };

    ParagraphWriter(const ExportBlock& block, StoryTarget& target, const DocumentTables& tables,
                    StoryListCounters& listCounters);

    // The first position that has not been written.
    uint32_t Position() const { return position_; }

    // Writes up to the next paragraph mark, or to the limit where a table cuts the paragraph. Returns the w:pPr, unless
    // the paragraph ends in something other than text.
    std::optional<XmlNode> WriteParagraph(const Place& place, uint32_t limit);
    // An empty paragraph formatted like the latest but in no list. Returns its w:pPr.
    XmlNode AddEmptyParagraph(XmlNode container);
    // What is anchored beyond the paragraphs that were written goes into the last of them.
    void WriteRemainingObjects();

private:
    void LoadCurrentParagraph(bool isRemainder, int64_t textWidth);
    const ExportStyle* StyleOf(const HostTextBlock& text, size_t paragraph) const;
    ListReference GetListNumbering(const ParagraphListFormat& list) const;
    XmlNode WriteProperties(XmlNode paragraph, const ExportParagraph& properties) const;
    void WriteParagraphMarkSize(XmlNode properties) const;
    // A paragraph that is yet to be written, with the first run and anchored object that it may take.
    struct Pending {
        const ExportBlock& block;
        size_t paragraph;
        size_t run;
        size_t positionedObject;
    };
    bool FollowedByAddedParagraph(const Place& place, uint32_t mark, uint32_t limit) const;
    bool IsAddedParagraph(const Pending& next) const;
    bool HoldsBareMark(const Pending& next, uint32_t position) const;
    void WriteAnchoredObjects(uint32_t last);
    void WriteCharacters(uint32_t last, uint32_t mark);
    void ReopenContinuedLink();
    void WritePiece(std::u16string_view piece);
    void LoadRuns();
    void WriteControlCode(char16_t code);
    void WriteObject(const ExportObject& object);
    HostCharacterFormat FormatOf(HostCharRun run) const;

    const ExportBlock& block_;
    const HostTextBlock& text_;
    StoryTarget& target_;
    const DocumentTables& tables_;
    StoryListCounters& listCounters_;
    std::vector<uint32_t> fontIndexes_;
    RunWriter runs_;
    MarkerWriter markers_;

    const ExportStyle* style_ = nullptr;
    ExportParagraph paragraph_;
    uint32_t position_ = 1;
    size_t paragraphIndex_ = 0;
    size_t nextRun_ = 0;
    size_t nextInlineObject_ = 0;
    size_t nextPositionedObject_ = 0;
    bool endsInPageBreak_ = false;
};

}  // namespace kvdocx
