// The first pass over a story's fields: it finds those that begin and never end.
#pragma once

#include "foundation/sax_dispatcher.h"

namespace kvdocx {

class FieldScanner {
public:
    explicit FieldScanner(SaxDispatcher& sax) : sax_(sax) {}

    void StartStory() { open_.clear(); }
    void OnParagraphContent();
    // By the ordinal of its w:fldChar, once the pass is over.
    bool NeverEnds(uint32_t ordinal) const;

private:
    struct Entry {
        uint32_t ordinal;
        bool isSimple;
    };

    void OnRunChild();
    void Pop();

    SaxDispatcher& sax_;
    std::vector<Entry> open_;
};

}  // namespace kvdocx
