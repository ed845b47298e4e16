// Reads the core and the extended document properties: the title, the base of relative links, and the producer.
#pragma once

#include "import/settings/document_settings.h"
#include "package/opc_reader.h"

namespace kvdocx {

class DocumentPropertiesReader {
public:
    DocumentPropertiesReader(SaxDispatcher& sax, OpcReader& opc, DocumentSettings& settings)
        : sax_(sax), opc_(opc), settings_(settings)
    {
    }

    void ReadDocumentProperties();

private:
    void HandleCorePropertiesChild();
    void HandleExtendedPropertiesChild();
    void CheckProducer();

    SaxDispatcher& sax_;
    OpcReader& opc_;
    DocumentSettings& settings_;
    std::u16string application_;
};

}  // namespace kvdocx
