#include "import/drawings/vml_reader.h"

#include "foundation/narrow.h"

namespace kvdocx {
namespace {

constexpr size_t MaxGroupDepth = 256;
// The text of a shape type is read again for each shape of that type.
constexpr size_t MaxInheritedTextLength = 16 << 20;

// Turns a group's own coordinates into those that the group itself is given in.
void ScaleAxis(ShapeRecord& group, ShapeAxis ShapeRecord::*axis, int32_t size, int32_t coordinateSize)
{
    const auto scale = [&](int64_t value) { return MultiplyDivide(Saturate<int32_t>(value), size, coordinateSize); };
    (group.*axis).coordinateOrigin = scale((group.*axis).coordinateOrigin);
    for (ShapeRecord& member : group.members) {
        ShapeAxis& place = member.*axis;
        const int64_t end = scale(int64_t{place.offset} + place.size);
        place.offset = scale(place.offset);
        place.size = Saturate<int32_t>(end - place.offset);
        ScaleAxis(member, axis, size, coordinateSize);
    }
}

void ScaleGroup(ShapeRecord& group)
{
    for (const auto axis : {&ShapeRecord::x, &ShapeRecord::y}) {
        const ShapeAxis own = group.*axis;
        if (own.coordinateSize != 0 && own.coordinateSize != own.size)
            ScaleAxis(group, axis, own.size, own.coordinateSize);
    }
}

// Only when the outermost group has been scaled are the heights of its members in twips.
void DropTooHighForHeader(ShapeRecord& shape)
{
    std::ranges::for_each(shape.members, DropTooHighForHeader);
    std::erase_if(shape.members, [](const ShapeRecord& member) { return member.dropped; });
    shape.dropped = shape.isGroup ? shape.members.empty() : shape.IsTooHighForHeader();
}

}  // namespace

void VmlReader::EnterVmlContainer(Container container)
{
    container_ = std::move(container);
    sax_.EnterElement(Bind<&VmlReader::OnContainerChild>(this), Bind<&VmlReader::EndContainer>(this));
}

void VmlReader::OnContainerChild()
{
    const ElementToken token = VmlElement();
    outermost_ = token;
    if (sax_.Element().Is(NamespaceId::Office, ElementToken::OLEObject))
        ReadOleObject();
    else if (token == ElementToken::shapetype)
        StartShapeType();
    else if (token == ElementToken::shape || (token == ElementToken::rect && !container_.isObject))
        StartShape();
    else if (token == ElementToken::group && !container_.isObject)
        StartGroup();
    else if (token == ElementToken::textbox && !container_.isObject)
        StartLoneTextBox();
}

void VmlReader::ReadOleObject()
{
    const auto type = sax_.FindAttribute(AttributeToken::Type);
    const auto aspect = sax_.FindAttribute(AttributeToken::DrawAspect);
    const bool embedsContent = (!type || FindValue<OleObjectType>(*type) == OleObjectType::Embed) &&
                               (!aspect || FindValue<DrawAspect>(*aspect) == DrawAspect::Content);
    const std::u16string_view shapeId = sax_.ReadText(AttributeToken::ShapeID);
    const Part* storage = pictures_.FindOleStorage(sax_.ReadRelationshipId(AttributeToken::id));
    if (!ignoreOleObjects_ && embedsContent && !shapeId.empty() && storage)
        container_.oleStorages.emplace(shapeId, storage);
}

// Of a w:object only the picture stays.
void VmlReader::EndContainer()
{
    auto& shapes = container_.shapes;
    for (ShapeRecord& shape : shapes)
        AttachOleStorages(shape);
    std::optional<ShapeRecord> inlineShape;
    if (!shapes.empty() && shapes.back().picture && (shapes.back().placedLikeCharacter || container_.isObject)) {
        inlineShape = std::move(shapes.back());
        shapes.pop_back();
    }
    if (!container_.isObject) {
        for (ShapeRecord& shape : shapes)
            sink_.AddFloatingShape(std::move(shape));
    }
    if (inlineShape)
        MakeInline(*inlineShape);
}

void VmlReader::AttachOleStorages(ShapeRecord& shape) const
{
    if (const auto* storage = FindIn(container_.oleStorages, shape.id); storage && shape.picture)
        shape.picture->oleStorage = *storage;
    for (ShapeRecord& member : shape.members)
        AttachOleStorages(member);
}

void VmlReader::MakeInline(const ShapeRecord& shape)
{
    PictureRecord picture = shape.picture.value();
    picture.width = shape.x.size;
    picture.height = shape.y.size;
    sink_.AddInlinePicture(std::move(picture));
}

void VmlReader::BeginShape()
{
    ShapeRecord& shape = open_.emplace_back();
    shape.isGroup = VmlElement() == ElementToken::group;
    if (shape.isGroup && open_.size() > MaxGroupDepth)
        RaiseError(ResultCode::InternalFailure);
    while (auto attribute = sax_.NextAttribute()) {
        if (attribute->token == AttributeToken::type && VmlElement() == ElementToken::shape) {
            InheritShapeType(shape, attribute->value);
        } else if (attribute->token == AttributeToken::editas && shape.isGroup) {
            shape.dropped |= FindValue<DiagramLayout>(attribute->value) != DiagramLayout::canvas;
        } else {
            AttributesOfCurrent().ApplyCommon(*attribute);
        }
    }
}

void VmlReader::InheritShapeType(ShapeLook& shape, std::u16string_view reference)
{
    SkipPrefix(reference, u"#");
    const ShapeLook* type = FindIn(shapeTypes_, reference);
    if (!type)
        return;
    shape = *type;
    inheritedTextLength_ += type->capturedText ? type->capturedText->units.size() : 0;
    if (inheritedTextLength_ > MaxInheritedTextLength)
        RaiseError(ResultCode::InternalFailure);
}

void VmlReader::StartShape()
{
    BeginShape();
    EnterShape(Bind<&VmlReader::OnShapeChild>(this));
}

void VmlReader::StartGroup()
{
    BeginShape();
    EnterShape(Bind<&VmlReader::OnGroupChild>(this));
}

void VmlReader::StartLoneTextBox()
{
    open_.emplace_back();
    ReadTextBoxAttributes();
    EnterShape(Bind<&VmlReader::OnTextBoxChild>(this));
}

void VmlReader::EnterShape(Handler children)
{
    const ShapeRecord& shape = open_.back();
    if (shape.dropped || shape.IsIgnored() || shape.x.size <= 0 || shape.y.size <= 0)
        open_.pop_back();
    else
        sax_.EnterElement(children, Bind<&VmlReader::EndShape>(this));
}

// A rectangle is read as it is outside a group, with its text box and its picture. Lines, ovals and the like have
// no counterpart in the host.
void VmlReader::OnGroupChild()
{
    switch (VmlElement()) {
    case ElementToken::shape:
    case ElementToken::rect: return StartShape();
    case ElementToken::group: return StartGroup();
    case ElementToken::shapetype: return StartShapeType();
    default: return OnShapeChild();
    }
}

void VmlReader::EndShape()
{
    ShapeRecord shape = std::move(open_.back());
    open_.pop_back();
    shape.FinishShape();
    if (shape.dropped || (shape.isGroup && shape.members.empty()))
        return;
    if (shape.isGroup)
        ScaleGroup(shape);
    if (!open_.empty())
        return open_.back().members.push_back(std::move(shape));
    // A text box on its own is no watermark, whatever its height.
    if (sink_.Mode() == StoryMode::HeaderFooter && outermost_ != ElementToken::textbox)
        DropTooHighForHeader(shape);
    if (shape.dropped)
        return;

    const bool atCharacter = shape.x.base == ShapeBase::Character && shape.y.base == ShapeBase::Character;
    const bool plainShape = outermost_ == ElementToken::shape;
    shape.placedLikeCharacter =
        shape.x.offset == 0 && shape.y.offset == 0 && (atCharacter || (plainShape && !shape.hasWrap));
    container_.shapes.push_back(std::move(shape));
}

void VmlReader::StartShapeType()
{
    BeginShape();
    sax_.EnterElement(open_.back().dropped ? Handler() : Bind<&VmlReader::OnShapeChild>(this),
                      Bind<&VmlReader::EndShapeType>(this));
}

void VmlReader::EndShapeType()
{
    shapeTypes_.try_emplace(open_.back().id, static_cast<const ShapeLook&>(open_.back()));
    open_.pop_back();
}

void VmlReader::OnShapeChild()
{
    ShapeRecord& shape = open_.back();
    if (sax_.Element().Is(NamespaceId::OfficeWord, ElementToken::wrap)) {
        ReadWrap(shape);
    } else if (VmlElement() == ElementToken::fill) {
        ReadFill(shape);
    } else if (VmlElement() == ElementToken::imagedata && !shape.isGroup && !shape.picture) {
        ReadImageData(shape);
    } else if (VmlElement() == ElementToken::textbox && !shape.isGroup && !shape.showsPicture && !shape.capturedText) {
        StartTextBox(shape);
    }
}

// The shape has its size already.
void VmlReader::StartTextBox(ShapeRecord& shape)
{
    const auto [width, height] = std::pair(shape.x.size, shape.y.size);
    ReadTextBoxAttributes();
    shape.x.size = width;
    shape.y.size = height;
    sax_.EnterElement(Bind<&VmlReader::OnTextBoxChild>(this));
}

void VmlReader::ReadFill(ShapeRecord& shape)
{
    shape.fillColour = ParseVmlColour(sax_.ReadText(AttributeToken::color)).value_or(NoPageColour);
    shape.filled = ParseVmlBoolean(sax_.ReadText(AttributeToken::on));
    if (shape.isGroup || shape.picture)
        return;
    PictureRecord picture;
    const std::u16string_view id = sax_.ReadRelationshipId(AttributeToken::id);
    if ((pictures_.Embed(picture, id) && picture.part) || pictures_.Link(picture, id))
        shape.picture = std::move(picture);
}

void VmlReader::ReadImageData(ShapeRecord& shape)
{
    PictureRecord picture;
    const std::u16string_view id = sax_.ReadRelationshipId(AttributeToken::id);
    // A part of no format that the host shows gives way to the file that o:href names; without that name it stays
    // as a picture of unknown format, which keeps the place of an object that it shows.
    if (!pictures_.Embed(picture, id) && !pictures_.Link(picture, id) &&
        !pictures_.LinkByName(picture, ReadOriginalLocation()) && !pictures_.NamesPart(id))
        return;
    shape.picture = std::move(picture);
    shape.showsPicture = true;
    shape.capturedText.reset();
}

// The o:href of a picture; its r:href is a relationship's id and no file name.
std::u16string_view VmlReader::ReadOriginalLocation()
{
    while (const auto attribute = sax_.NextAttribute()) {
        if (attribute->token == AttributeToken::href && attribute->space != NamespaceId::Relationships)
            return attribute->value;
    }
    return {};
}

void VmlReader::ReadWrap(ShapeRecord& shape)
{
    shape.hasWrap = true;
    const auto type = sax_.ReadEnum<VmlWrapType>(AttributeToken::type);
    if (type == VmlWrapType::none)
        shape.noWrap = true;
    else if (type)
        shape.wrapsTopAndBottom = type == VmlWrapType::topAndBottom;
}

void VmlReader::ReadTextBoxAttributes()
{
    while (const auto attribute = sax_.NextAttribute())
        AttributesOfCurrent().ApplyToTextBox(*attribute);
}

// The text is a story of its own, and must wait until the one around it is finished.
void VmlReader::OnTextBoxChild()
{
    if (sax_.WordElement() == ElementToken::txbxContent)
        open_.back().capturedText = std::make_shared<const XmlRecording>(sax_.CaptureElement());
}

}  // namespace kvdocx
