// The first pass over a story's fields: it finds those that begin and never end.
#pragma once

#include "foundation/sax_dispatcher.h"

#include <set>

namespace kvdocx {

class FieldScanner {
public:
    explicit FieldScanner(SaxDispatcher& sax) : sax_(sax) {}

    void StartStory();
    void OnParagraphContent();
    // By the ordinal of the w:fldChar that begins it, once the pass is over. A stray one has no "separate" either.
    bool IsStray(uint32_t ordinal) const { return inInstruction_.contains(ordinal); }
    bool NeverEnds(uint32_t ordinal) const;

private:
    struct Entry {
        uint32_t ordinal;
        bool isSimple;
    };

    void OnRunChild();
    void OnRubyChild();
    void OnRubyBaseChild();
    void EndElement();

    SaxDispatcher& sax_;
    std::vector<Entry> open_;
    std::set<uint32_t> inInstruction_;
};

}  // namespace kvdocx
