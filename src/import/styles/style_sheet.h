// The styles of a document, by 1-based index; 0 means none.
#pragma once

#include "foundation/text.h"
#include "import/properties/table_properties.h"
#include "import/properties/text_properties.h"

#include <deque>
#include <map>

namespace kvdocx {

constexpr StyleType UnknownStyleType{-1};

// What a table style gives to all of a table, or to the cells that meet a condition.
struct TableStyleTokens {
    TableTokenStream table;
    RowTokenStream row;
    CellTokenStream cell;
    TextTokens text;

    bool FormatsCells() const { return table.stated || row.stated || cell.stated; }
};

struct StyleRecord {
    StyleType type = StyleType::paragraph;
    std::u16string styleId;
    std::u16string name;
    std::u16string basedOn;
    std::u16string next;
    std::optional<uint32_t> builtInNumber;
    uint32_t basedOnIndex = 0;
    uint16_t hostNumber = 0;

    TextTokens tokens;        // once the chains are resolved, those of its bases too
    TextProperties resolved;  // the document's defaults with the tokens applied
    // Under UnconditionalFormat are the style's own table, row and cell properties.
    std::map<TableStyleCondition, TableStyleTokens> conditions;
};

constexpr TableStyleCondition UnconditionalFormat{-1};

struct StyleSheet {
    TextProperties defaults;
    std::deque<StyleRecord> records;
    TextMap<uint32_t> indexById;  // the first style of each id
    uint32_t defaultParagraphStyle = 0;
    uint32_t defaultFontStyle = 0;  // the character style that means "none"

    uint32_t Count() const { return static_cast<uint32_t>(records.size()); }
    StyleRecord& operator[](uint32_t index) { return records.at(index - 1); }
    const StyleRecord& operator[](uint32_t index) const { return records.at(index - 1); }

    uint32_t FindStyleById(std::u16string_view id) const;
    uint16_t HostNumber(uint32_t index) const { return index == 0 ? 0 : (*this)[index].hostNumber; }
    bool FormatsParagraphs(uint32_t index) const;

    // Links every style to its base and works out its resolved properties.
    void ResolveBaseChains();
};

}  // namespace kvdocx
