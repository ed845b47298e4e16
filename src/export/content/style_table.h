// The document's styles. A style's name serves as its id, unless it is too long for one.
#pragma once

#include "export/content/list_registry.h"
#include "export/content/run_properties.h"
#include "export/font_table.h"
#include "hostdata/document_properties_record.h"

namespace kvdocx {

struct ExportStyle {
    const HostStyleEntry* entry;
    std::u16string id;
    HostCharacterFormat characters;
    const ExportStyle* base = nullptr;
};

// What a style, if there is one, passes on to the runs and to the paragraphs that build on it.
RunBase RunBaseOf(const ExportStyle* style);
const HostStyleRecord* ParagraphBaseOf(const ExportStyle* style);

class StyleTable {
public:
    explicit StyleTable(const DocumentPropertiesRecord& properties);

    // A number that names no style means the first one. Null when the document has none.
    const ExportStyle* Find(size_t number) const;

    void WriteStyles(DocumentParts& parts, FontTable& fonts, ListRegistry& lists) const;

private:
    void LinkBases();
    void WriteStyle(XmlNode styles, uint32_t number, FontTable& fonts, ListRegistry& lists) const;
    void WriteStyleParagraph(XmlNode properties, const ExportStyle& style, uint32_t font, ListRegistry& lists) const;

    const DocumentPropertiesRecord& properties_;
    std::vector<ExportStyle> styles_;
};

}  // namespace kvdocx
