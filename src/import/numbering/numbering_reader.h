// Reads the numbering part.
#pragma once

#include "import/numbering/list_records.h"
#include "import/properties/paragraph_property_reader.h"
#include "import/properties/run_property_reader.h"
#include "package/opc_reader.h"

namespace kvdocx {

// Walks the numbering part with handlers bound to the dispatcher and writes straight into the
// caller's ListDefinitions, which must outlive the reader.
class NumberingReader {
public:
    NumberingReader(SaxDispatcher& sax, OpcReader& opc, FontList& fonts, ListDefinitions& lists);

    void ReadNumberingPart();

private:
    void OnNumberingChild();
    void StartAbstractNum();
    void OnAbstractNumChild();
    void EndAbstractNum() { abstractNum_->EndAbstractNum(lists_.strings); }
    void StartNum();
    void OnNumChild();
    void OnLevelOverrideChild();
    bool ReadLevelIndex();
    void StartLevel(ListLevelRecord& level);
    void OnLevelChild();
    // Relies on levelIndex_ not having changed since StartLevel.
    void EndLevel() { level_->EndLevel(levelIndex_, lists_.strings); }

    SaxDispatcher& sax_;
    OpcReader& opc_;
    ListDefinitions& lists_;
    ParagraphPropertyReader paragraphReader_;
    RunPropertyReader runReader_;
    // These three point into lists_ and mean something only while the element that set them is
    // being read.
    AbstractNumRecord* abstractNum_ = nullptr;
    NumRecord* num_ = nullptr;
    ListLevelRecord* level_ = nullptr;
    int32_t levelIndex_ = 0;
};

}  // namespace kvdocx
