/*
 * Writes an embedded object as a run that holds a VML shape with the preview and a link element
 * that points to the storage. WriteOleObject registers both relationships with the owning part,
 * opens the container, defines the picture shape type once per part, and then gives the shape and
 * the link one shared number. That number comes from the counters, so calls must share one
 * DocumentCounters or shape ids would repeat. WriteOlePlaceholder instead draws a filled frame
 * with a line of text and touches no relationships.
 */
#include "export/content/ole_writer.h"

#include "export/content/vml_shapes.h"

namespace kvdocx {
namespace {

using Token = AttributeToken;

constexpr int PictureShapeType = 75;
constexpr std::string_view PictureShapeTypeId = "_x0000_t75";

// In the formulas, @n is the result of formula n, counted from 0. The order is therefore fixed:
// the shape type's path draws its rectangle from @4, @5, @9 and @11, and a formula inserted before
// them would shift these references.
constexpr std::string_view PictureFrameFormulas[] = {
    "if lineDrawn pixelLineWidth 0",
    "sum @0 1 0",
    "sum 0 0 @1",
    "prod @2 1 2",
    "prod @3 21600 pixelWidth",
    "prod @3 21600 pixelHeight",
    "sum @0 0 1",
    "prod @6 1 2",
    "prod @7 21600 pixelWidth",
    "sum @8 21600 0",
    "prod @7 21600 pixelHeight",
    "sum @10 21600 0",
};

void WriteFormulas(XmlNode formulas)
{
    for (const std::string_view formula : PictureFrameFormulas)
        formulas.AddChild(ElementToken::f).SetAttribute(Token::eqn, formula);
}

void WritePictureShapeType(XmlNode container)
{
    const XmlNode type = container.AddChild(NamespaceId::Vml, ElementToken::shapetype);
    type.SetAttribute(Token::id, PictureShapeTypeId).SetAttribute(Token::coordsize, VmlCoordinateSize);
    type.SetAttribute(NamespaceId::Office, Token::spt, PictureShapeType)
        .SetAttribute(NamespaceId::Office, Token::preferrelative, VmlBoolean::t);
    type.SetAttribute(Token::path, "m@4@5l@4@11@9@11@9@5xe")
        .SetAttribute(Token::filled, VmlBoolean::f)
        .SetAttribute(Token::stroked, VmlBoolean::f);
    type.AddChild(ElementToken::stroke).SetAttribute(Token::joinstyle, "miter");
    WriteFormulas(type.AddChild(ElementToken::formulas));
    const XmlNode path =
        type.AddChild(ElementToken::path).SetAttribute(NamespaceId::Office, Token::extrusionok, VmlBoolean::f);
    path.SetAttribute(Token::gradientshapeok, VmlBoolean::f)
        .SetAttribute(NamespaceId::Office, Token::connecttype, "rect");
    type.AddChild(NamespaceId::Office, ElementToken::lock)
        .SetAttribute(NamespaceId::Vml, Token::ext, "edit")
        .SetAttribute(Token::aspectratio, VmlBoolean::t);
}

// A positioned object goes into a w:pict. One that stands in the text line goes into a w:object,
// which also states the original size, with a negative size written as 0.
XmlNode WriteContainer(XmlNode run, const ObjectPlacement& placement)
{
    if (placement.positioned)
        return run.AddChild(ElementToken::pict);
    const XmlNode object =
        run.AddChild(ElementToken::object).SetAttribute(Token::dxaOrig, std::max<int64_t>(placement.width, 0));
    return object.SetAttribute(Token::dyaOrig, std::max<int64_t>(placement.height, 0));
}

void WritePreviewShape(XmlNode shape, const ObjectPlacement& placement, uint32_t previewId, DocumentCounters& counters)
{
    shape.SetAttribute(Token::type, std::string("#").append(PictureShapeTypeId));
    shape.SetAttribute(Token::style, BuildVmlStyle(placement, 0, VmlShapeKind::OleObject, counters));
    if (!placement.positioned)
        shape.SetAttribute(NamespaceId::Office, Token::ole, "")
            .SetAttribute(NamespaceId::Office, Token::allowoverlap, VmlBoolean::f);
    shape.AddChild(ElementToken::imagedata)
        .SetAttribute(NamespaceId::Relationships, Token::id, FormatRelationshipId(previewId))
        .SetAttribute(NamespaceId::Office, Token::title, "");
    // An object in the text line moves with its line, so only a positioned one states a wrap.
    if (placement.positioned)
        WriteWrap(shape, placement.wrap);
}

// Ties the shape to the object's storage.
void WriteOleLink(XmlNode container, const ExportOleObject& object, uint32_t number, std::string_view shapeId)
{
    // ShapeID must repeat the id of the shape in the same container. The relationship here is the
    // storage's, while the shape's image data uses the preview's.
    const XmlNode link = container.AddChild(NamespaceId::Office, ElementToken::OLEObject);
    link.SetAttribute(Token::Type, OleObjectType::Embed)
        .SetAttribute(Token::ProgID, object.progId)
        .SetAttribute(Token::ShapeID, shapeId);
    link.SetAttribute(Token::DrawAspect, DrawAspect::Content).SetAttribute(Token::ObjectID, number);
    link.SetAttribute(NamespaceId::Relationships, Token::id, FormatRelationshipId(object.embedding.id));
}

}  // namespace

void WriteOleObject(XmlNode paragraph, ExportPart& owner, const ObjectPlacement& placement,
                    const ExportOleObject& object, DocumentCounters& counters)
{
    // A relationship id is looked up in the part that uses it, so both must be added to the part
    // that holds this paragraph.
    owner.AddRelationship(object.embedding);
    owner.AddRelationship(object.preview);
    const XmlNode container = WriteContainer(paragraph.AddChild(ElementToken::r), placement);
    // The insertion succeeds only for the first object of a part, as a second definition would
    // repeat the shape type's id there.
    if (counters.partsWithPictureShapeType.insert(&owner).second)
        WritePictureShapeType(container);

    // With the counter at 1025, the shape is named _x0000_s1025, ObjectID is 1025 and the next
    // object gets 1026.
    const uint32_t number = counters.nextOleShape++;
    const std::string shapeId = "_x0000_s" + std::to_string(number);
    WritePreviewShape(container.AddChild(NamespaceId::Vml, ElementToken::shape).SetAttribute(Token::id, shapeId),
                      placement, object.preview.id, counters);
    WriteOleLink(container, object, number, shapeId);
}

void WriteOlePlaceholder(XmlNode paragraph, const ObjectPlacement& placement, DocumentCounters& counters)
{
    constexpr int16_t Inset = 5 * TwipsPerPoint;
    constexpr uint32_t Grey = 0xCCCCCC;
    // Font sizes are stated in half points, so this is 8 points.
    constexpr int HalfPoints = 16;
    const XmlNode content =
        WriteFrameShape(paragraph, placement, {.insets = {Inset, Inset, Inset, Inset}, .fill = Grey}, counters);
    const XmlNode run = content.AddChild(ElementToken::p).AddChild(ElementToken::r);
    run.AddChild(ElementToken::rPr).AddValue(ElementToken::sz, HalfPoints);
    run.AddChild(ElementToken::t).SetText("Problem with OLE-object");
}

}  // namespace kvdocx
