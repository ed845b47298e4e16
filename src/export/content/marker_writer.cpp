/*
 * Wraps the runs of a text block in the fields and bookmarks that their markers call for.
 * ChangeMarker has to see each run before it is written: when the marker id changes, it closes
 * what is open, looks up the record by id and kind, and opens it in the way of its kind.
 * openBookmark_ and fieldOpen_ keep what was opened, and CloseMarker writes the matching ends from
 * them. Runs written between a field's separator and its end become its result.
 */
#include "export/content/marker_writer.h"

#include "export/content/form_field_writer.h"
#include "foundation/text.h"
#include "hostdata/field_data.h"
#include "package/export_package.h"

#include <utility>

namespace kvdocx {
namespace {

// A marker is opened anew in each of its paragraphs. A larger one would multiply the document, so it is written once.
constexpr size_t MaxRepeatedPayload = 4096;

// Nothing unless the payload is exactly one string with its NUL.
std::optional<std::u16string> ExactText(ByteView payload)
{
    // A text of two characters with its NUL takes 6 bytes, and 2 + 1 equals 3. An empty payload
    // compares 1 with 0 and gives nothing.
    std::u16string text = ByteReader(payload).ReadStringField(payload.size());
    return text.size() + 1 == payload.size() / sizeof(char16_t) ? std::optional(std::move(text)) : std::nullopt;
}

// In a field the case of the format name sets the case of the letters: alphabetic gives a, b, c
// and ALPHABETIC gives A, B, C.
std::u16string PageFormatName(HostListKind style)
{
    switch (style) {
    case HostListKind::LowerLetter: return u"alphabetic";
    case HostListKind::UpperLetter: return u"ALPHABETIC";
    case HostListKind::UpperRoman: return u"ROMAN";
    case HostListKind::LowerRoman: return u"roman";
    default: return u"Arabic";
    }
}

}  // namespace

MarkerWriter::MarkerWriter(const HostTextBlock& block, RunWriter& runs, uint32_t& bookmarkCount)
    : runs_(runs), bookmarkCount_(bookmarkCount)
{
    // The first record of an id and kind wins. The map keeps pointers into the block, which must
    // outlive the writer.
    for (const HostMarkerRecord& record : block.markers)
        records_.try_emplace({uint16_t{record.header.id}, record.header.kind}, &record);
}

void MarkerWriter::ChangeMarker(const HostCharRun& run)
{
    if (run.markerId == openMarker_)
        return;
    CloseMarker();
    // Kept even where no record is found, so the marker's further runs return early above.
    openMarker_ = run.markerId;
    const auto found = records_.find({openMarker_, run.markerKind});
    if (found == records_.end() || openMarker_ == 0)
        return;
    OpenMarker(*found->second);
    if (found->second->payload.size() > MaxRepeatedPayload)
        records_.erase(found);
}

void MarkerWriter::CloseMarker()
{
    if (const auto id = std::exchange(openBookmark_, std::nullopt))
        runs_.Paragraph().AddChild(ElementToken::bookmarkEnd).SetAttribute(AttributeToken::id, *id);
    if (fieldOpen_)
        WriteFieldChar(FieldCharType::end);
    // Zero lets the same marker open again in the next paragraph.
    openMarker_ = 0;
    skipsResult_ = false;
}

void MarkerWriter::OpenMarker(const HostMarkerRecord& record)
{
    switch (record.header.kind) {
    case HostMarkerKind::ExternalLink: return WriteHyperlinkField(record.payload, false);
    case HostMarkerKind::InternalLink: return WriteHyperlinkField(record.payload, true);
    case HostMarkerKind::PageNumber: return WritePageField(record.header.value);
    case HostMarkerKind::Bookmark: return WriteBookmarkStart(record.payload);
    case HostMarkerKind::Field: return WriteField(record.payload);
    case HostMarkerKind::StoredInstruction: return WriteStoredField(record.payload);
    default: return;
    }
}

void MarkerWriter::WriteBookmarkStart(ByteView payload)
{
    if (const auto name = ExactText(payload)) {
        // The counter is the caller's, so ids stay distinct among all writers that share it.
        openBookmark_ = bookmarkCount_++;
        runs_.Paragraph()
            .AddChild(ElementToken::bookmarkStart)
            .SetAttribute(AttributeToken::id, *openBookmark_)
            .SetAttribute(AttributeToken::name, *name);
    }
}

void MarkerWriter::WriteHyperlinkField(ByteView payload, bool internal)
{
    if (const auto text = ExactText(payload)) {
        // A single backslash begins a switch or an escape in a field instruction, so a\b is
        // written as a\\b.
        const std::u16string target = ReplaceAll(*text, u'\\', u"\\\\");
        WriteFieldStart(u"HYPERLINK " +
                        (internal ? u"\\l " + QuoteArgument(target) : QuoteTarget(MakeExternalUri(target))));
    }
}

// A start with the style unset gives PAGE \* Arabic \* MERGEFORMAT. With neither set, no field is
// written and the marker's text stays as it is.
void MarkerWriter::WritePageField(HostPageNumber value)
{
    if (value.start != 0 || value.style != HostListKind::Unset)
        WriteFieldStart(u"PAGE \\* " + PageFormatName(value.style) + u" \\* MERGEFORMAT");
}

void MarkerWriter::WriteField(ByteView payload)
{
    constexpr size_t FinalNuls = 2;
    std::u16string data = ByteReader(payload).ReadText(static_cast<uint32_t>(payload.size() / sizeof(char16_t)));
    // The size test also guards the resize below, which would wrap for fewer than two characters.
    const FieldType type = data.size() > FinalNuls ? FindFieldType(data.c_str()) : FieldType::Unknown;
    if (IsFormField(type))
        return WriteFormField(type, data);
    if (type == FieldType::Unknown || type == FieldType::Embed || type == FieldType::Private ||
        type == FieldType::Shape)
        return;
    data.resize(data.size() - FinalNuls);
    // The NULs left between the parts become spaces. The final two are cut before this, or they
    // would end up as trailing spaces.
    ReplaceChar(data, u'\0', u' ');
    WriteFieldStart(data, type != FieldType::IndexEntry && type != FieldType::ContentsEntry);
}

void MarkerWriter::WriteFormField(FieldType type, std::u16string_view data)
{
    WriteFormFieldData(WriteFieldChar(FieldCharType::begin), type, FormFieldRecord::Parse(type, data));
    // Only a text field keeps its text as a result. The others get no separator, and SkipsResult
    // tells the caller to leave their text out.
    skipsResult_ = type != FieldType::FormText;
    WriteInstrText(KeywordOf(type), !skipsResult_);
}

// A payload that holds no instruction, whether empty, of an odd length or empty up to its NUL, makes no field: the
// marker's text is written as it is, where inside a field without an instruction it would be taken for one.
void MarkerWriter::WriteStoredField(ByteView payload)
{
    if (payload.size() % sizeof(char16_t) != 0)
        return;
    if (const std::u16string instruction = ByteReader(payload).ReadStringField(payload.size()); !instruction.empty())
        WriteFieldStart(instruction);
}

void MarkerWriter::WriteFieldStart(std::u16string_view instruction, bool hasResult)
{
    WriteFieldChar(FieldCharType::begin);
    WriteInstrText(instruction, hasResult);
}

void MarkerWriter::WriteInstrText(std::u16string_view instruction, bool hasResult)
{
    WritePreservedText(runs_.AddRun(), ElementToken::instrText, u' ' + std::u16string(instruction) + u' ');
    if (hasResult)
        WriteFieldChar(FieldCharType::separate);
}

XmlNode MarkerWriter::WriteFieldChar(FieldCharType type)
{
    // Begin and separate both leave the field open, so CloseMarker ends it whether or not it has a
    // result.
    fieldOpen_ = type != FieldCharType::end;
    return runs_.AddRun().AddChild(ElementToken::fldChar).SetAttribute(AttributeToken::fldCharType, type);
}

}  // namespace kvdocx
