// Reads the children of w:tblPr, w:trPr and w:tcPr into token streams.
#pragma once

#include "import/properties/property_origin.h"
#include "import/properties/table_properties.h"

namespace kvdocx {

class TablePropertyReader {
public:
    explicit TablePropertyReader(SaxDispatcher& sax) : sax_(sax) {}

    // Accept the current element; its children replace the stream.
    void Enter(TableTokenStream& tokens, PropertyOrigin origin, Handler end = {});
    void Enter(RowTokenStream& tokens, PropertyOrigin origin, Handler end = {});
    void Enter(CellTokenStream& tokens, PropertyOrigin origin, Handler end = {});
    // For a caller that accepts w:tblPr itself, and passes on its children.
    void Start(TableTokenStream& tokens, PropertyOrigin origin);
    void OnTablePropertiesChild();

private:
    void OnRowPropertiesChild();
    void OnCellPropertiesChild();
    // Each says whether the element recorded a value.
    bool ReadTableProperty();
    bool ReadRowProperty();
    bool ReadCellProperty();
    bool ReadLook() const;
    bool ReadVerticalAlignment() const;
    void EnterBorders(BorderTokens& borders);
    void OnBorderChild();
    void EnterMargins(MarginTokens& margins, bool& present);
    void OnCellMarginChild();
    WidthValue ReadWidth() const;
    int32_t ReadWidthTwips() const;
    bool ReadAlignment(std::optional<Justification>& alignment) const;
    bool ReadCount(std::optional<int32_t>& count) const;
    bool ReadBandSize(std::optional<int32_t>& size) const;
    bool ReadMerge(MergeFlags& merge) const;
    uint16_t ReadHeight() const;

    SaxDispatcher& sax_;
    PropertyOrigin origin_ = PropertyOrigin::Direct;
    TableTokenStream* table_ = nullptr;
    RowTokenStream* row_ = nullptr;
    CellTokenStream* cell_ = nullptr;
    BorderTokens* borders_ = nullptr;
    MarginTokens* margins_ = nullptr;
};

}  // namespace kvdocx
