// Bookmarks and page numbers: markers that stand at one point, on a run without characters.
#pragma once

#include "foundation/sax_dispatcher.h"
#include "import/text/text_writer.h"

#include <map>
#include <set>

namespace kvdocx {

class PointMarkers {
public:
    PointMarkers(SaxDispatcher& sax, Story& story, WorkingProperties& working, TextWriter& text,
                 const SectionList& sections)
        : sax_(sax), story_(story), working_(working), text_(text), sections_(sections)
    {
    }

    // The host's bookmarks have no end.
    void OnBookmarkStart();
    // Ignores the case of A to Z.
    void RemoveBookmarkByName(std::u16string_view name);
    // False when the number cannot stand here. The instruction is what follows the keyword.
    bool InsertPageNumber(std::u16string_view instruction);
    void EndStory() { storyBookmarks_.clear(); }

private:
    bool IsFirstBookmark(int32_t id, const std::u16string& name);
    void PlaceBookmark(const std::u16string& name);
    void AddEmptyRun(uint32_t marker);

    SaxDispatcher& sax_;
    Story& story_;
    WorkingProperties& working_;
    TextWriter& text_;
    const SectionList& sections_;
    std::set<int32_t> bookmarkIds_;  // of the whole document, as the names are
    std::set<std::u16string> bookmarkNames_;
    std::multimap<std::u16string, uint32_t> storyBookmarks_;  // markers by lower-case name
};

}  // namespace kvdocx
