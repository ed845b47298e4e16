// Turns the paragraph and character styles into the host's style records.
#pragma once

#include "hostdata/document_properties_record.h"
#include "import/numbering/numbering.h"
#include "import/settings/document_settings.h"
#include "import/styles/style_sheet.h"

namespace kvdocx {

class StyleConverter {
public:
    StyleConverter(StyleSheet& styles, const FontSelector& fonts, Numbering& numbering,
                   const DocumentSettings& settings)
        : styles_(styles), fonts_(fonts), numbering_(numbering), settings_(settings)
    {
    }

    // Also gives every style its host number.
    void ConvertStyles(DocumentPropertiesRecord& properties);

private:
    void AssignHostNumbers();
    HostStyleEntry Convert(const StyleRecord& style);
    void SetFormats(HostStyleRecord& record, const StyleRecord& style);

    StyleSheet& styles_;
    const FontSelector& fonts_;
    Numbering& numbering_;
    const DocumentSettings& settings_;
    StringPool strings_;
};

}  // namespace kvdocx
