// Every face that the document uses, once, by 1-based index.
#pragma once

#include "export/document_parts.h"
#include "foundation/text.h"
#include "hostdata/format_records.h"

namespace kvdocx {

class FontTable {
public:
    // Starts with Arial, Times New Roman and Symbol.
    FontTable();

    // 0 for a font without a face.
    uint32_t AddFont(const FontRecord& font);
    std::u16string_view Face(uint32_t index) const { return fonts_.at(index - 1).Face(); }
    uint32_t SymbolFont() const { return symbolFont_; }

    void WriteFontTable(DocumentParts& parts) const;

private:
    uint32_t AddFontByName(std::u16string_view face, uint8_t family, uint8_t charset);

    std::vector<FontRecord> fonts_;
    TextMap<uint32_t> byLowerCaseFace_;
    uint32_t symbolFont_ = 0;
};

}  // namespace kvdocx
