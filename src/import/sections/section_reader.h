// Reads a w:sectPr into a new section.
#pragma once

#include "import/sections/section_list.h"
#include "package/opc_reader.h"

namespace kvdocx {

// Reads one section at a time through parser callbacks, which run after StartSection has returned
// control to the parser. It holds references, so the parser, package and list must outlive it.
class SectionReader {
public:
    SectionReader(SaxDispatcher& sax, const OpcReader& opc, SectionList& sections)
        : sax_(sax), opc_(opc), sections_(sections)
    {
    }

    void StartSection();

private:
    void OnSectionChild();
    void ReadPageSize(SectionRecord& section);
    void ReadPageMargins(SectionRecord& section);
    void ReadColumns(SectionRecord& section);
    void OnColumnsChild();
    void ReadPageNumbers(SectionRecord& section);
    void ReadReference(RelationshipType type, HeaderFooterKind kind);
    // Runs at the closing tag, since page size and margins may come in either order.
    void EndSection() { sections_.Current().Normalize(); }

    SaxDispatcher& sax_;
    const OpcReader& opc_;
    SectionList& sections_;
    // Part numbers by relationship id, kept from section to section.
    PerHeaderFooter<TextMap<uint32_t>> partById_;
};

}  // namespace kvdocx
