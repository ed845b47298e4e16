// What a paragraph holds: runs with their text, breaks and drawings, and the fields and links around them.
#pragma once

#include "import/drawings/drawingml_reader.h"
#include "import/drawings/vml_reader.h"
#include "import/fields/fields.h"
#include "import/properties/direct_properties.h"

namespace kvdocx {

class RunContent {
public:
    struct Dependencies {
        SaxDispatcher& sax;
        uint16_t hostVersion;
        const Story& story;
        WorkingProperties& working;
        DirectProperties& properties;
        TextWriter& text;
        Fields& fields;
        PointMarkers& points;
        Symbols& symbols;
        DrawingMlReader& drawingMl;
        VmlReader& vml;
    };

    explicit RunContent(const Dependencies& dependencies) : use_(dependencies) {}

    void OnParagraphContent();
    // What may stand at any level, such as a bookmark.
    void OnOtherContent();

private:
    // Where a run began, and what was in force before it.
    struct RunStart {
        RunProperties properties;
        FontSelection font;
        uint32_t textLength = 0;
    };

    void StartRun();
    void EndRun();
    void OnRunChild();
    void OnBreak();
    void OnObject();
    void StartRuby();
    void OnRubyChild();
    void OnRubyBaseChild();
    void EndRuby();

    Dependencies use_;
    RunStart runStart_;
    std::vector<RunProperties> rubyRuns_;  // the properties of the runs that hold the rubies being read
    std::optional<RunStart> afterRuby_;    // what the last base left in force, while the run that held it adds nothing
};

}  // namespace kvdocx
