// The fields that have begun and not yet ended. A w:hyperlink counts as one.
#pragma once

#include "hostdata/field_names.h"
#include "import/text/story.h"

namespace kvdocx {

struct OpenFieldEntry {
    FieldType type = FieldType::Unknown;
    std::u16string instruction;
    uint32_t resultStart = 0;  // the length of the story's text

    bool inInstruction = false;
    bool isSimple = false;
    bool isStray = false;  // its instruction never ends
    bool neverEnds = false;
    bool ignored = false;  // it lies where another field hides all
    bool dropsResult = false;
    bool mayBeStored = false;  // as a field of the host; once it is analysed, it is
    bool insideStored = false;
    bool ownsMarker = false;

    // A broken field must not hide the rest of the story.
    bool HidesText() const { return inInstruction ? !isStray : dropsResult && !neverEnds; }
};

// Keeps Story::fieldHidesText true to the fields.
class OpenFields {
public:
    OpenFields(Story& story, bool storesFields) : story_(story), storesFields_(storesFields) {}

    OpenFieldEntry* Top() { return entries_.empty() ? nullptr : &entries_.back(); }
    OpenFieldEntry& PushField(OpenFieldEntry entry);
    // After a change to the top entry.
    void Update();
    void Pop();
    void Clear();

private:
    Story& story_;
    bool storesFields_;
    std::vector<OpenFieldEntry> entries_;
};

}  // namespace kvdocx
