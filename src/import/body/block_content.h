// The second pass over a story: its paragraphs from their start to their mark, its tables, and its section breaks.
#pragma once

#include "import/body/run_content.h"
#include "import/numbering/numbering.h"
#include "import/properties/host_paragraph_format.h"
#include "import/tables/table_manager.h"

namespace kvdocx {

// Handles one paragraph at a time. OnBlockContent serves as the handler for a story's children and
// EndStory as the one for its end; text and properties live in the shared objects, not here.
class BlockContent {
public:
    struct Dependencies {
        SaxDispatcher& sax;
        const StyleSheet& styles;
        const DocumentSettings& settings;
        SectionList& sections;
        Story& story;
        WorkingProperties& working;
        DirectProperties& properties;
        TextWriter& text;
        Numbering& numbering;
        TableManager& tables;
        Fields& fields;
        RunContent& runs;
    };

    explicit BlockContent(const Dependencies& dependencies) : use_(dependencies), latestFormat_(dependencies.settings)
    {
    }

    void OnBlockContent();
    void EndStory();

private:
    void StartParagraph();
    void BeginParagraphProperties();
    void OnParagraphChild();
    void EnsureParagraphProperties();
    void FinishParagraphProperties();
    void BuildPendingFormat();
    void EndParagraph();
    void AddEmptyParagraph();
    void EndSectionAtParagraph();
    bool ParagraphIsEmpty() const;
    bool EndsStory() const;

    // Holds references, so the objects behind them must outlive this one.
    Dependencies use_;
    LatestParagraphFormat latestFormat_;
    // Kept from the start tag, since the children are read before EndParagraph needs it.
    uint32_t paragraphOrdinal_ = 0;
    // Stops the properties from being finished twice, as when runs follow a w:pPr.
    bool propertiesFinished_ = false;
};

}  // namespace kvdocx
