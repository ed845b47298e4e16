// The settings of a text input, check box or drop-down list, and their form in a field marker's payload:
// the keyword, then one item such as w:name w:val="Text1" for each setting, each ended by a NUL.
#pragma once

#include "foundation/vocabulary/name_table.h"
#include "hostdata/field_names.h"

#include <vector>

namespace kvdocx {

KV_VOCABULARY(TextInputType, TextInputTypeTable, calculated, currentDate, currentTime, date, number, regular);

struct FormFieldRecord {
    static constexpr uint32_t NoResult = 25;  // a list has at most so many entries

    struct Help {
        std::u16string text;
        bool isLiteral = false;  // else it names an AutoText entry
    };

    std::u16string name;
    bool enabled = true;
    bool calcOnExit = false;
    std::u16string entryMacro;
    std::u16string exitMacro;
    Help helpText;
    Help statusText;

    TextInputType textType = TextInputType::regular;
    std::u16string defaultText;
    std::u16string format;
    uint32_t maxLength = 0;  // 0 for any

    bool sizeAuto = true;
    uint32_t size = 0;  // half-points

    // The state of a check box, or an entry of a list.
    uint32_t defaultChoice = 0;
    uint32_t result = NoResult;
    std::vector<std::u16string> listEntries;

    // The empty item that ends the list is the string's own terminator.
    std::u16string BuildFormFieldData(FieldType type) const;
    // Takes what it can understand, and more forms than are written here.
    static FormFieldRecord Parse(FieldType type, std::u16string_view data);
};

}  // namespace kvdocx
