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
    void ReadLook() const;
    void ReadVerticalAlignment() const;
    void EnterBorders(BorderTokens& borders);
    void OnBorderChild();
    void EnterMargins(MarginTokens& margins, bool& present);
    void OnCellMarginChild();
    WidthValue ReadWidth() const;
    int32_t ReadWidthTwips() const;
    void ReadAlignment(std::optional<Justification>& alignment) const;
    void ReadBandSize(std::optional<int32_t>& size) const;
    void ReadMerge(MergeFlags& merge) const;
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
