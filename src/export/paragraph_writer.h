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
    const ExportStyle* StyleOf(size_t paragraph) const;
    ListReference GetListNumbering(const ParagraphListFormat& list) const;
    XmlNode WriteProperties(XmlNode paragraph, const ExportParagraph& properties) const;
    void WriteParagraphMarkSize(XmlNode properties) const;
    bool NextIsAddedParagraph() const;
    bool HoldsBareMark() const;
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
