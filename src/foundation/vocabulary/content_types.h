// The content types of parts and the types of the relationships between them.
#pragma once

#include "foundation/vocabulary/name_table.h"

namespace kvdocx {

// clang-format off
#define KV_CONTENT_TYPES(X) \
    X(Html, "application/html") \
    X(Rtf, "application/rtf") \
    X(Text, "application/txt") \
    X(ActiveX, "application/vnd.ms-office.activeX") \
    X(ActiveXXml, "application/vnd.ms-office.activeX+xml") \
    X(MacroEnabledTemplate, "application/vnd.ms-word.template.macroEnabledTemplate.main+xml") \
    X(CustomProperties, "application/vnd.openxmlformats-officedocument.custom-properties+xml") \
    X(CustomXmlProperties, "application/vnd.openxmlformats-officedocument.customXmlProperties+xml") \
    X(Chart, "application/vnd.openxmlformats-officedocument.drawingml.chart+xml") \
    X(DiagramColours, "application/vnd.openxmlformats-officedocument.drawingml.diagramColors+xml") \
    X(DiagramData, "application/vnd.openxmlformats-officedocument.drawingml.diagramData+xml") \
    X(DiagramLayout, "application/vnd.openxmlformats-officedocument.drawingml.diagramLayout+xml") \
    X(DiagramStyle, "application/vnd.openxmlformats-officedocument.drawingml.diagramStyle+xml") \
    X(ExtendedProperties, "application/vnd.openxmlformats-officedocument.extended-properties+xml") \
    X(OleObject, "application/vnd.openxmlformats-officedocument.oleObject") \
    X(Theme, "application/vnd.openxmlformats-officedocument.theme+xml") \
    X(Comments, "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml") \
    X(Glossary, "application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml") \
    X(Document, "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml") \
    X(Endnotes, "application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml") \
    X(FontTable, "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml") \
    X(Footer, "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml") \
    X(Footnotes, "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml") \
    X(Header, "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml") \
    X(Main, "application/vnd.openxmlformats-officedocument.wordprocessingml.main+xml") \
    X(Numbering, "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml") \
    X(Settings, "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml") \
    X(Styles, "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml") \
    X(Template, "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml") \
    X(WebSettings, "application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml") \
    X(CoreProperties, "application/vnd.openxmlformats-package.core-properties+xml") \
    X(SignatureCertificate, "application/vnd.openxmlformats-package.digital-signature-certificate") \
    X(SignatureOrigin, "application/vnd.openxmlformats-package.digital-signature-origin") \
    X(XmlSignature, "application/vnd.openxmlformats-package.digital-signature-xmlsignature+xml") \
    X(Relationships, "application/vnd.openxmlformats-package.relationships+xml") \
    X(Xml, "application/xml") \
    X(Gif, "image/gif") \
    X(Jpeg, "image/jpeg") \
    X(Pict, "image/pict") \
    X(Png, "image/png") \
    X(Tiff, "image/tiff") \
    X(Bmp, "image/x-bmp") \
    X(Emf, "image/x-emf") \
    X(MsBmp, "image/x-ms-bmp") \
    X(Wmf, "image/x-wmf")

// Each follows OoxmlRoot.
#define KV_RELATIONSHIP_TYPES(X) \
    X(AFChunk, "officeDocument/2006/relationships/aFChunk") \
    X(AttachedTemplate, "officeDocument/2006/relationships/attachedTemplate") \
    X(Audio, "officeDocument/2006/relationships/audio") \
    X(CalcChain, "officeDocument/2006/relationships/calcChain") \
    X(Chart, "officeDocument/2006/relationships/chart") \
    X(ChartUserShapes, "officeDocument/2006/relationships/chartUserShapes") \
    X(Chartsheet, "officeDocument/2006/relationships/chartsheet") \
    X(CommentAuthors, "officeDocument/2006/relationships/commentAuthors") \
    X(Comments, "officeDocument/2006/relationships/comments") \
    X(Connections, "officeDocument/2006/relationships/connections") \
    X(Control, "officeDocument/2006/relationships/control") \
    X(CustomProperties, "officeDocument/2006/relationships/custom-properties") \
    X(CustomProperty, "officeDocument/2006/relationships/customProperty") \
    X(CustomXml, "officeDocument/2006/relationships/customXml") \
    X(CustomXmlProps, "officeDocument/2006/relationships/customXmlProps") \
    X(DiagramColors, "officeDocument/2006/relationships/diagramColors") \
    X(DiagramData, "officeDocument/2006/relationships/diagramData") \
    X(DiagramLayout, "officeDocument/2006/relationships/diagramLayout") \
    X(DiagramQuickStyle, "officeDocument/2006/relationships/diagramQuickStyle") \
    X(Dialogsheet, "officeDocument/2006/relationships/dialogsheet") \
    X(Drawing, "officeDocument/2006/relationships/drawing") \
    X(Endnotes, "officeDocument/2006/relationships/endnotes") \
    X(ExtendedProperties, "officeDocument/2006/relationships/extended-properties") \
    X(ExternalLink, "officeDocument/2006/relationships/externalLink") \
    X(ExternalLinkPath, "officeDocument/2006/relationships/externalLinkPath") \
    X(Font, "officeDocument/2006/relationships/font") \
    X(FontTable, "officeDocument/2006/relationships/fontTable") \
    X(Footer, "officeDocument/2006/relationships/footer") \
    X(Footnotes, "officeDocument/2006/relationships/footnotes") \
    X(Frame, "officeDocument/2006/relationships/frame") \
    X(GlossaryDocument, "officeDocument/2006/relationships/glossaryDocument") \
    X(HandoutMaster, "officeDocument/2006/relationships/handoutMaster") \
    X(Header, "officeDocument/2006/relationships/header") \
    X(HtmlPubSaveAs, "officeDocument/2006/relationships/htmlPubSaveAs") \
    X(Hyperlink, "officeDocument/2006/relationships/hyperlink") \
    X(Image, "officeDocument/2006/relationships/image") \
    X(MailMergeHeaderSource, "officeDocument/2006/relationships/mailMergeHeaderSource") \
    X(MailMergeSource, "officeDocument/2006/relationships/mailMergeSource") \
    X(MetadataCoreProperties, "officeDocument/2006/relationships/metadata/core-properties") \
    X(NotesMaster, "officeDocument/2006/relationships/notesMaster") \
    X(NotesSlide, "officeDocument/2006/relationships/notesSlide") \
    X(Numbering, "officeDocument/2006/relationships/numbering") \
    X(OfficeDocument, "officeDocument/2006/relationships/officeDocument") \
    X(OleObject, "officeDocument/2006/relationships/oleObject") \
    X(Package, "officeDocument/2006/relationships/package") \
    X(PivotCacheDefinition, "officeDocument/2006/relationships/pivotCacheDefinition") \
    X(PivotTable, "officeDocument/2006/relationships/pivotTable") \
    X(PresProps, "officeDocument/2006/relationships/presProps") \
    X(PrinterSettings, "officeDocument/2006/relationships/printerSettings") \
    X(QueryTable, "officeDocument/2006/relationships/queryTable") \
    X(RevisionHeaders, "officeDocument/2006/relationships/revisionHeaders") \
    X(RevisionLog, "officeDocument/2006/relationships/revisionLog") \
    X(Settings, "officeDocument/2006/relationships/settings") \
    X(SharedStrings, "officeDocument/2006/relationships/sharedStrings") \
    X(SheetMetadata, "officeDocument/2006/relationships/sheetMetadata") \
    X(Slide, "officeDocument/2006/relationships/slide") \
    X(SlideLayout, "officeDocument/2006/relationships/slideLayout") \
    X(SlideMaster, "officeDocument/2006/relationships/slideMaster") \
    X(SlideUpdateInfo, "officeDocument/2006/relationships/slideUpdateInfo") \
    X(SlideUpdateUrl, "officeDocument/2006/relationships/slideUpdateUrl") \
    X(SpreadsheetmlPivotCacheRecords, "officeDocument/2006/relationships/spreadsheetml/pivotCacheRecords") \
    X(Styles, "officeDocument/2006/relationships/styles") \
    X(SubDocument, "officeDocument/2006/relationships/subDocument") \
    X(Table, "officeDocument/2006/relationships/table") \
    X(TableSingleCells, "officeDocument/2006/relationships/tableSingleCells") \
    X(TableStyles, "officeDocument/2006/relationships/tableStyles") \
    X(Tags, "officeDocument/2006/relationships/tags") \
    X(Theme, "officeDocument/2006/relationships/theme") \
    X(ThemeOverride, "officeDocument/2006/relationships/themeOverride") \
    X(Transform, "officeDocument/2006/relationships/transform") \
    X(Usernames, "officeDocument/2006/relationships/usernames") \
    X(Video, "officeDocument/2006/relationships/video") \
    X(ViewProps, "officeDocument/2006/relationships/viewProps") \
    X(VmlDrawing, "officeDocument/2006/relationships/vmlDrawing") \
    X(VolatileDependencies, "officeDocument/2006/relationships/volatileDependencies") \
    X(WebSettings, "officeDocument/2006/relationships/webSettings") \
    X(Worksheet, "officeDocument/2006/relationships/worksheet") \
    X(XmlMaps, "officeDocument/2006/relationships/xmlMaps") \
    X(DigitalSignatureCertificate, "package/2006/relationships/digital-signature/certificate") \
    X(DigitalSignatureOrigin, "package/2006/relationships/digital-signature/origin") \
    X(DigitalSignatureSignature, "package/2006/relationships/digital-signature/signature") \
    X(CoreProperties, "package/2006/relationships/metadata/core-properties") \
    X(MetadataThumbnail, "package/2006/relationships/metadata/thumbnail")
// clang-format on

KV_SPELLED_VOCABULARY(ContentType, ContentTypeTable, KV_CONTENT_TYPES);
// Entries sort by spelling, not by enumerator: "custom-properties" comes before "customProperty"
// because '-' precedes 'P', and everything under "package/" follows everything under
// "officeDocument/". Hyphens are literal here, since these lists do not pass through Spelling. Two
// entries end in "metadata/core-properties", one under each of these beginnings, and they are
// different values: MetadataCoreProperties and CoreProperties. Code that looks for the core
// properties must choose between them or accept both.
KV_SPELLED_VOCABULARY(RelationshipType, RelationshipTypeTable, KV_RELATIONSHIP_TYPES);

// It ends in a slash and the table's entries begin without one, so the root followed by an entry
// is the full type. A lookup in RelationshipTypeTable must be given the text after the root; a
// full type matches no entry, and neither does one under another root.
inline constexpr std::string_view OoxmlRoot = "http://schemas.openxmlformats.org/";

// The image types sort after all the others.
constexpr bool IsPictureFormat(ContentType type)
{
    // The enumerators are numbered in the order of their spellings, and "application/" sorts
    // before "image/": Xml is 35, Gif is 36 and Wmf, the last, is 44. The test therefore rests on
    // Gif being the first image type and on nothing else following the images. An added
    // "image/bmp" would sort before Gif and have to take its place here, while an added
    // "text/plain" would sort after Wmf and call for an upper bound as well.
    return type >= ContentType::Gif;
}

}  // namespace kvdocx
