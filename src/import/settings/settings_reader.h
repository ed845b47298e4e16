// Reads the settings part and the core and extended document properties.
#pragma once

#include "import/settings/document_settings.h"
#include "package/opc_reader.h"

namespace kvdocx {

class SettingsReader {
public:
    SettingsReader(SaxDispatcher& sax, OpcReader& opc, DocumentSettings& settings)
        : sax_(sax), opc_(opc), settings_(settings)
    {
    }

    void ReadDocumentProperties();
    void ReadSettings();

private:
    void HandleCorePropertiesChild();
    void HandleExtendedPropertiesChild();
    void CheckProducer();
    void HandleSettingsChild();
    void HandleCompatChild();

    SaxDispatcher& sax_;
    OpcReader& opc_;
    DocumentSettings& settings_;
    std::u16string application_;
};

}  // namespace kvdocx
