// Reads a whole story: a first pass for what only its end reveals, a second for its content, and then its blocks.
#pragma once

#include "import/body/block_content.h"
#include "import/body/first_pass.h"
#include "import/text/block_emitter.h"

namespace kvdocx {

class StoryReader {
public:
    struct Dependencies {
        SaxDispatcher& sax;
        SectionList& sections;
        Story& story;
        TextWriter& text;
        Numbering& numbering;
        FirstPass& firstPass;
        BlockContent& content;
        BlockEmitter& emitter;
    };

    explicit StoryReader(const Dependencies& dependencies) : use_(dependencies) {}

    // The body's two passes. A part without w:document and w:body is bad input. The second one frees the recording
    // before the blocks are built, since that of a dense body can be larger than all of them.
    void OutlineBody(const XmlRecording& document);
    std::vector<TextBlock> ReadBody(XmlRecording document);
    uint32_t PageColour() const { return pageColour_; }

    // In the current section. No blocks when the part has another root or no paragraph.
    std::vector<TextBlock> ReadHeaderFooter(const XmlRecording& part, ElementToken root);
    std::vector<TextBlock> ReadTextBox(const XmlRecording& content, int32_t textWidth);

private:
    void RunMainPartPass(const XmlRecording& document, Handler bodyChildren, Handler bodyEnd);
    void OnDocumentChild();
    void ReadBackground();
    void DropBackground() { pageColour_ = NoPageColour; }
    std::vector<TextBlock> ReadStory(const XmlRecording& recording, ElementToken root);
    void ReserveParagraphs();
    std::vector<TextBlock> FlushStory();

    Dependencies use_;
    Handler bodyChildren_;  // until w:body has been seen
    Handler bodyEnd_;
    uint32_t pageColour_ = NoPageColour;
};

}  // namespace kvdocx
