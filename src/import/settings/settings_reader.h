// Reads the settings part.
#pragma once

#include "import/settings/document_settings.h"
#include "package/opc_reader.h"

namespace kvdocx {

// Parses the settings part through private callbacks that write into the DocumentSettings given at
// construction, which is held by reference like the parser and the package and so must outlive the
// reader.
class SettingsReader {
public:
    SettingsReader(SaxDispatcher& sax, OpcReader& opc, DocumentSettings& settings)
        : sax_(sax), opc_(opc), settings_(settings)
    {
    }

    void ReadSettings();

private:
    void HandleSettingsChild();
    void ReadDefaultTabStop();
    void HandleCompatChild();

    SaxDispatcher& sax_;
    OpcReader& opc_;
    DocumentSettings& settings_;
};

}  // namespace kvdocx
