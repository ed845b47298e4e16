/*
 * Collects one wp:inline or wp:anchor into state_ while the dispatcher reports its elements, and
 * hands the result to the sink when the element ends. Each handler looks at the current element
 * and enters it with a further handler if its children matter; other elements are left alone.
 * Attributes on the anchor come first and give defaults that its children may replace. Position
 * children write through axis_, which has to be set before their text is collected. Hidden
 * drawings are dropped, either at once or at the end, when the description has been read.
 */
#include "import/drawings/drawingml_reader.h"

#include "import/values/css_length.h"

namespace kvdocx {

// True unless its value is one of the two words of XML Schema for false; false when it is missing.
bool DrawingMlReader::ReadFlag(AttributeToken token) const
{
    const std::u16string_view value = sax_.FindAttribute(token).value_or(u"0");
    return value != u"0" && value != u"false";
}

void DrawingMlReader::OnDrawingChild()
{
    // Nothing of the previous drawing may remain, since flags are only ever added and missing
    // attributes leave values as they are.
    state_ = {};
    // Text frames take inline pictures but no anchored ones.
    if (DrawingElement() == ElementToken::inline_)
        sax_.EnterElement(Bind<&DrawingMlReader::OnSharedChild>(this), Bind<&DrawingMlReader::EndInline>(this));
    else if (DrawingElement() == ElementToken::anchor && sink_.Mode() != StoryMode::TextFrame &&
             !ReadFlag(AttributeToken::hidden))
        StartAnchor();
}

void DrawingMlReader::StartAnchor()
{
    // The attributes are read while wp:anchor is still the current element. Its distances stand
    // unless a wrap element states its own.
    ReadWrapDistances(WrapSides::All);
    state_.shape.mayLayOutInCell = ReadFlag(AttributeToken::layoutInCell);
    // Has to be known before the wp:simplePos child arrives, which is ignored without it.
    state_.simplePosition = ReadFlag(AttributeToken::simplePos);
    sax_.EnterElement(Bind<&DrawingMlReader::OnAnchorChild>(this), Bind<&DrawingMlReader::EndAnchor>(this));
}

void DrawingMlReader::OnAnchorChild()
{
    switch (DrawingElement()) {
    case ElementToken::simplePos: return ReadSimplePosition();
    case ElementToken::positionH: return StartHorizontalPosition();
    case ElementToken::positionV: return StartVerticalPosition();
    case ElementToken::wrapSquare: return ReadWrapDistances(WrapSides::All);
    case ElementToken::wrapTight:
    // These state only the sides, so the anchor's distances above and below remain.
    case ElementToken::wrapThrough: return ReadWrapDistances(WrapSides::LeftAndRight);
    case ElementToken::wrapNone: state_.shape.noWrap = true; return;
    case ElementToken::wrapTopAndBottom:
        state_.shape.wrapsTopAndBottom = true;
        return ReadWrapDistances(WrapSides::TopAndBottom);
    default: return OnSharedChild();
    }
}

void DrawingMlReader::ReadSimplePosition()
{
    if (!state_.simplePosition)
        return;
    // Replaces the whole axis, its size included, so it has to come before wp:extent, as it does
    // in the schema.
    state_.shape.x = {.base = ShapeBase::Page, .offset = ParseEmuOffset(sax_.ReadText(AttributeToken::x))};
    state_.shape.y = {.base = ShapeBase::Page, .offset = ParseEmuOffset(sax_.ReadText(AttributeToken::y))};
}

void DrawingMlReader::ReadWrapDistances(WrapSides sides)
{
    const bool horizontal = sides != WrapSides::TopAndBottom;
    const bool vertical = sides != WrapSides::LeftAndRight;
    // Keeps the current distance when the attribute is missing or the side is not wanted. A
    // wrapSquare with only distL therefore changes the left and leaves the other three.
    const auto read = [this](bool wanted, AttributeToken token, int32_t current) {
        const auto value = sax_.FindAttribute(token);
        return wanted && value ? ParseEmuSize(*value) : current;
    };
    HostSides<int32_t>& distances = state_.shape.wrapDistances;
    distances = {read(horizontal, AttributeToken::distL, distances.left),
                 read(vertical, AttributeToken::distT, distances.top),
                 read(horizontal, AttributeToken::distR, distances.right),
                 read(vertical, AttributeToken::distB, distances.bottom)};
}

void DrawingMlReader::StartHorizontalPosition()
{
    ShapeAxis& x = state_.shape.x;
    // An unknown word counts as the page. When the attribute is missing, StartPosition ignores
    // this choice and leaves the axis alone.
    switch (sax_.ReadEnum<RelativeFromH>(AttributeToken::relativeFrom).value_or(RelativeFromH::page)) {
    case RelativeFromH::character: return StartPosition(x, ShapeBase::Character);
    case RelativeFromH::column: return StartPosition(x, ShapeBase::Text);
    case RelativeFromH::margin: return StartPosition(x, ShapeBase::Margin);
    case RelativeFromH::insideMargin:
    // The margin strips at the sides are approximated by the near edge of the text area; inside
    // and outside count as left and right, whatever the page.
    case RelativeFromH::leftMargin: return StartPosition(x, ShapeBase::Margin, ShapeAlignment::Start);
    case RelativeFromH::outsideMargin:
    case RelativeFromH::rightMargin: return StartPosition(x, ShapeBase::Margin, ShapeAlignment::End);
    case RelativeFromH::page: return StartPosition(x, ShapeBase::Page);
    }
}

void DrawingMlReader::StartVerticalPosition()
{
    ShapeAxis& y = state_.shape.y;
    switch (sax_.ReadEnum<RelativeFromV>(AttributeToken::relativeFrom).value_or(RelativeFromV::page)) {
    case RelativeFromV::line: return StartPosition(y, ShapeBase::Character);
    case RelativeFromV::paragraph: return StartPosition(y, ShapeBase::Text);
    case RelativeFromV::margin: return StartPosition(y, ShapeBase::Margin);
    case RelativeFromV::insideMargin:
    case RelativeFromV::topMargin: return StartPosition(y, ShapeBase::Margin, ShapeAlignment::Start);
    case RelativeFromV::outsideMargin:
    case RelativeFromV::bottomMargin: return StartPosition(y, ShapeBase::Margin, ShapeAlignment::End);
    case RelativeFromV::page: return StartPosition(y, ShapeBase::Page);
    }
}

void DrawingMlReader::StartPosition(ShapeAxis& axis, ShapeBase base, ShapeAlignment alignment)
{
    if (sax_.FindAttribute(AttributeToken::relativeFrom)) {
        axis.base = base;
        axis.alignment = alignment;
    }
    // Points into state_, so the handlers below serve both axes and can tell them apart by
    // address.
    axis_ = &axis;
    sax_.EnterElement(Bind<&DrawingMlReader::OnPositionChild>(this));
}

void DrawingMlReader::OnPositionChild()
{
    if (DrawingElement() == ElementToken::align)
        sax_.CollectText(text_, Bind<&DrawingMlReader::EndAlignment>(this));
    else if (DrawingElement() == ElementToken::posOffset)
        sax_.CollectText(text_, Bind<&DrawingMlReader::EndOffset>(this));
}

void DrawingMlReader::EndAlignment()
{
    // Needs to know the axis because the words for an alignment differ between across and down.
    Overlay(axis_->alignment, FindAlignment(text_, axis_ == &state_.shape.x));
}

void DrawingMlReader::EndOffset()
{
    // Leaves the alignment alone, so an offset from the left margin strip is kept together with
    // Start.
    axis_->offset = ParseEmuOffset(text_);
}

// The children that wp:inline and wp:anchor have in common.
void DrawingMlReader::OnSharedChild()
{
    if (DrawingElement() == ElementToken::extent) {
        ReadExtent();
    } else if (DrawingElement() == ElementToken::docPr) {
        StartDescription();
    } else if (DrawingElement() == ElementToken::cNvGraphicFramePr ||
               sax_.Element().Is(NamespaceId::Drawing, ElementToken::graphic)) {
        sax_.EnterElement(Bind<&DrawingMlReader::OnGraphicChild>(this));
    }
}

void DrawingMlReader::ReadExtent()
{
    // The size goes to both records, because an inline drawing uses only the picture while a
    // floating one also needs its shape measured.
    state_.picture.width = state_.shape.x.size = ParseEmuSize(sax_.ReadText(AttributeToken::cx));
    state_.picture.height = state_.shape.y.size = ParseEmuSize(sax_.ReadText(AttributeToken::cy));
}

void DrawingMlReader::StartDescription()
{
    // Reached from both wp:docPr and pic:cNvPr; either can hide the drawing, and neither can show
    // it again.
    state_.hidden |= ReadFlag(AttributeToken::hidden);
    sax_.EnterElement(Bind<&DrawingMlReader::OnGraphicChild>(this));
}

// The few elements that matter below a:graphic have their names to themselves, so one handler serves every level.
void DrawingMlReader::OnGraphicChild()
{
    const Handler children = Bind<&DrawingMlReader::OnGraphicChild>(this);
    const ElementRecord& element = sax_.Element();
    // Names from the picture namespace are taken as they are, and others count only if they belong
    // to the drawing namespace.
    switch (element.space == NamespaceId::Picture ? element.token : element.TokenIn(NamespaceId::Drawing)) {
    case ElementToken::graphicData:
        // Other kinds of graphic are not entered, so they reach the sink without picture data.
        if (sax_.ReadEnum<NamespaceId>(AttributeToken::uri) == NamespaceId::Picture)
            sax_.EnterElement(children);
        break;
    case ElementToken::pic:
    case ElementToken::nvPicPr:
    case ElementToken::cNvPicPr:
    case ElementToken::blipFill: sax_.EnterElement(children); break;
    case ElementToken::cNvPr: StartDescription(); break;
    case ElementToken::hlinkClick: ReadHyperlink(); break;
    case ElementToken::graphicFrameLocks:
    case ElementToken::picLocks: ReadLocks(); break;
    case ElementToken::blip: ReadBlip(); break;
    default: break;
    }
}

void DrawingMlReader::ReadHyperlink()
{
    // A link whose target is not found leaves an earlier one in place; otherwise the later one
    // wins.
    if (std::u16string target = pictures_.FindHyperlink(sax_.ReadRelationshipId(AttributeToken::id)); !target.empty())
        state_.hyperlink = std::move(target);
}

void DrawingMlReader::ReadLocks()
{
    // Locks on the frame and on the picture add up, so one that is set stays set.
    state_.picture.noMove |= ReadFlag(AttributeToken::noMove);
    state_.picture.noResize |= ReadFlag(AttributeToken::noResize);
}

void DrawingMlReader::ReadBlip()
{
    pictures_.Embed(state_.picture, sax_.ReadRelationshipId(AttributeToken::embed));
    pictures_.Link(state_.picture, sax_.ReadRelationshipId(AttributeToken::link));
}

void DrawingMlReader::EndInline()
{
    if (!state_.hidden)
        sink_.AddInlinePicture(std::move(state_.picture), state_.hyperlink);
}

void DrawingMlReader::EndAnchor()
{
    ShapeRecord& shape = state_.shape;
    // In headers and footers a shape that is too high is left out altogether.
    if (state_.hidden || (sink_.Mode() == StoryMode::HeaderFooter && shape.IsTooHighForHeader()))
        return;
    shape.FinishShape();
    // The picture has to move into the shape before the shape itself is moved away. What remains
    // in state_ is reset by the next drawing.
    shape.picture = std::move(state_.picture);
    sink_.AddFloatingShape(std::move(shape));
}

}  // namespace kvdocx
