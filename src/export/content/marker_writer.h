// Writes the markers of one text block as fields and bookmarks. Hyperlinks become fields too.
#pragma once

#include "export/content/run_writer.h"
#include "foundation/vocabulary/enum_values.h"
#include "hostdata/field_names.h"
#include "hostdata/host_text_block.h"

#include <map>

namespace kvdocx {

class MarkerWriter {
public:
    MarkerWriter(const HostTextBlock& block, RunWriter& runs, uint32_t& bookmarkCount);

    // Closes the open marker and opens the run's, unless they are the same.
    void ChangeMarker(const HostCharRun& run);
    void CloseMarker();
    // The host shows the state of a check box or a list as text; WordprocessingML draws it from the field.
    bool SkipsResult() const { return skipsResult_; }

private:
    void OpenMarker(const HostMarkerRecord& record);
    void WriteBookmarkStart(ByteView payload);
    void WriteHyperlinkField(ByteView payload, bool internal);
    void WritePageField(HostPageNumber value);
    void WriteField(ByteView payload);
    void WriteFormField(FieldType type, std::u16string_view data);
    void WriteStoredField(ByteView payload);
    // A marker whose payload yields no instruction writes no field, so an instruction is never empty.
    void WriteFieldStart(std::u16string_view instruction, bool hasResult = true);
    void WriteInstrText(std::u16string_view instruction, bool hasResult);
    XmlNode WriteFieldChar(FieldCharType type);

    RunWriter& runs_;
    uint32_t& bookmarkCount_;
    std::map<std::pair<uint16_t, HostMarkerKind>, const HostMarkerRecord*> records_;
    uint16_t openMarker_ = 0;
    std::optional<uint32_t> openBookmark_;
    bool fieldOpen_ = false;
    bool skipsResult_ = false;
};

}  // namespace kvdocx
