// Fields and hyperlinks. A field that the host supports is stored under a marker; of most others only the result stays.
#pragma once

#include "import/fields/field_scanner.h"
#include "import/fields/form_field_reader.h"
#include "import/fields/hyperlinks.h"
#include "import/fields/open_fields.h"
#include "import/fields/point_markers.h"
#include "import/fields/symbols.h"

#include <bitset>

namespace kvdocx {

class Fields {
public:
    struct Dependencies {
        SaxDispatcher& sax;
        const OpcReader& opc;
        const LinkResolver& links;
        const ImportOptions& options;
        Story& story;
        TextWriter& text;
        const FieldScanner& scanner;
        PointMarkers& points;
        Symbols& symbols;
    };

    explicit Fields(const Dependencies& dependencies);

    void OnFieldChar();
    void OnInstructionText();
    void OnSimpleField(Handler content);
    void OnHyperlink(Handler content);
    // What is still open ends with its story.
    void EndStory();

private:
    void BeginField();
    void AppendInstruction(std::u16string_view text) { open_.Top()->instruction += text; }
    void StartResult(OpenFieldEntry& field, bool hasResult);
    void AnalyseFieldInstruction(OpenFieldEntry& field, bool hasResult);
    bool StoreField(OpenFieldEntry& field, std::u16string_view instruction);
    void OpenMarker(OpenFieldEntry& field, const LinkMarker& marker);
    void EnterContent(const OpenFieldEntry& field, Handler content);
    void EndElement();
    void EndField();
    void GiveMarkerARun();

    Dependencies use_;
    std::bitset<FieldTypeCount> storedTypes_;
    OpenFields open_;
    FormFieldReader formField_;
};

}  // namespace kvdocx
