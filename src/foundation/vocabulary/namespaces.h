// The XML namespaces that the filter knows, with the prefixes that it writes for them.
#pragma once

#include "foundation/vocabulary/name_table.h"

namespace kvdocx {

// clang-format off
#define KV_NAMESPACES(X) \
    X(DcmiType, "http://purl.org/dc/dcmitype/", "dcmitype") \
    X(DublinCore, "http://purl.org/dc/elements/1.1/", "dc") \
    X(DcmiTerms, "http://purl.org/dc/terms/", "dcterms") \
    X(Drawing, "http://schemas.openxmlformats.org/drawingml/2006/main", "a") \
    X(Picture, "http://schemas.openxmlformats.org/drawingml/2006/picture", "pic") \
    X(WordprocessingDrawing, "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", "wp") \
    X(MarkupCompatibility, "http://schemas.openxmlformats.org/markup-compatibility/2006", "") \
    X(VariantTypes, "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes", "vt") \
    X(ExtendedProperties, "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties", "") \
    X(Math, "http://schemas.openxmlformats.org/officeDocument/2006/math", "") \
    X(Relationships, "http://schemas.openxmlformats.org/officeDocument/2006/relationships", "r") \
    X(SharedTypes, "http://schemas.openxmlformats.org/officeDocument/2006/sharedTypes", "s") \
    X(ContentTypes, "http://schemas.openxmlformats.org/package/2006/content-types", "") \
    X(DigitalSignature, "http://schemas.openxmlformats.org/package/2006/digital-signature", "") \
    X(CoreProperties, "http://schemas.openxmlformats.org/package/2006/metadata/core-properties", "cp") \
    X(PackageRelationships, "http://schemas.openxmlformats.org/package/2006/relationships", "") \
    X(SchemaLibrary, "http://schemas.openxmlformats.org/schemaLibrary/2006/main", "") \
    X(Wordprocessing, "http://schemas.openxmlformats.org/wordprocessingml/2006/main", "w") \
    X(SchemaInstance, "http://www.w3.org/2001/XMLSchema-instance", "xsi") \
    X(Xml, "http://www.w3.org/XML/1998/namespace", "xml") \
    X(OfficeExcel, "urn:schemas-microsoft-com:office:excel", "") \
    X(Office, "urn:schemas-microsoft-com:office:office", "o") \
    X(OfficePowerPoint, "urn:schemas-microsoft-com:office:powerpoint", "") \
    X(OfficeWord, "urn:schemas-microsoft-com:office:word", "w10") \
    X(Vml, "urn:schemas-microsoft-com:vml", "v")
// clang-format on

KV_SPELLED_VOCABULARY(NamespaceId, NamespaceTable, KV_NAMESPACES);

// Stands for a namespace whose URI is declared but not in the table. Like NoNamespace it is
// negative, so it never equals a row number and must not be used as an index.
constexpr NamespaceId UnknownNamespace{-1};
// Stands for names outside every namespace: the state before a default namespace is declared, and
// again after a declaration with an empty URI.
constexpr NamespaceId NoNamespace{-2};

// Takes the third column of the same list that gives the enumerators, so a new row extends both
// and the order of the prefixes cannot drift from that of the identifiers.
#define KV_PREFIX(enumerator, uri, prefix) prefix,
inline constexpr std::string_view NamespacePrefixes[] = {KV_NAMESPACES(KV_PREFIX)};
#undef KV_PREFIX

// Works only for identifiers from the table. NoNamespace, cast to size_t, would become a huge
// index far past the end, so callers sort out the two negative values first. An empty result means
// that the namespace has no prefix; the writer then declares it as the default namespace with a
// plain xmlns.
constexpr std::string_view PrefixOf(NamespaceId id)
{
    return NamespacePrefixes[static_cast<size_t>(id)];
}

}  // namespace kvdocx
