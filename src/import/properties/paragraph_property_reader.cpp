/*
 * Turns the child elements of a paragraph's properties into values in a token stream that the
 * caller owns. Enter or Start clears the stream and keeps its address and origin, which OnChild
 * and the nested handlers then use, so one of them must run before a child arrives, and the stream
 * must outlive the reading. Simple children are read from their attributes on the spot; borders,
 * numbering and tabs are entered as elements of their own, and their handlers write to the same
 * stream.
 */
#include "import/properties/paragraph_property_reader.h"

#include "foundation/narrow.h"
#include "foundation/numbers.h"

namespace kvdocx {

void ParagraphPropertyReader::Enter(ParagraphTokenStream& tokens, PropertyOrigin origin, Handler end)
{
    Start(tokens, origin);
    sax_.EnterElement(Bind<&ParagraphPropertyReader::OnChild>(this), end);
}

void ParagraphPropertyReader::Start(ParagraphTokenStream& tokens, PropertyOrigin origin)
{
    tokens = {};
    tokens_ = &tokens;
    origin_ = origin;
}

void ParagraphPropertyReader::OnChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::keepLines: tokens_->keepLines = sax_.ReadBoolVal(); break;
    case ElementToken::keepNext: tokens_->keepNext = sax_.ReadBoolVal(); break;
    case ElementToken::pageBreakBefore: tokens_->pageBreakBefore = sax_.ReadBoolVal(); break;
    case ElementToken::widowControl: tokens_->widowControl = sax_.ReadBoolVal(); break;
    case ElementToken::ind: ReadIndents(); break;
    case ElementToken::spacing: ReadSpacing(); break;
    case ElementToken::shd: tokens_->shading.ReadShading(sax_); break;
    case ElementToken::pBdr: EnterBorders(); break;
    case ElementToken::numPr:
        sax_.EnterElement(Bind<&ParagraphPropertyReader::OnNumberingPropertiesChild>(this));
        break;
    case ElementToken::tabs: sax_.EnterElement(Bind<&ParagraphPropertyReader::OnTabsChild>(this)); break;
    case ElementToken::jc: ReadJustification(); break;
    default: break;
    }
}

void ParagraphPropertyReader::ReadJustification()
{
    // A missing w:val leaves the justification unset, while an unknown one states left; without
    // this test both would state left.
    if (sax_.ReadVal())
        tokens_->justification = sax_.ReadEnum<Justification>().value_or(Justification::left);
}

void ParagraphPropertyReader::ReadIndents()
{
    while (const auto attribute = sax_.NextAttribute()) {
        const int32_t value = ParseIntSaturated(attribute->value);
        switch (attribute->token) {
        case AttributeToken::left: tokens_->leftIndent = value; break;
        case AttributeToken::right: tokens_->rightIndent = value; break;
        case AttributeToken::firstLine: tokens_->firstLineIndent = value; break;
        // A hanging indent is a negative first-line indent: 360 becomes -360. Negating in 64 bits
        // keeps -2147483648 from overflowing; it saturates to 2147483647.
        case AttributeToken::hanging: tokens_->firstLineIndent = Saturate<int32_t>(-int64_t{value}); break;
        default: break;
        }
    }
}

void ParagraphPropertyReader::ReadSpacing()
{
    while (const auto attribute = sax_.NextAttribute()) {
        switch (attribute->token) {
        case AttributeToken::before: tokens_->spaceBefore = ParseIntSaturated(attribute->value); break;
        case AttributeToken::after: tokens_->spaceAfter = ParseIntSaturated(attribute->value); break;
        case AttributeToken::line: tokens_->line = ParseIntSaturated(attribute->value); break;
        case AttributeToken::lineRule:
            tokens_->lineRule = FindValue<LineRule>(attribute->value).value_or(LineRule::auto_);
            break;
        default: break;
        }
    }
}

// A paragraph's own borders replace all of its style's.
void ParagraphPropertyReader::EnterBorders()
{
    // The fill comes before the children, which then overwrite their own sides. A direct w:pBdr
    // with only a top border thus still states a default Border for the others; a recorded one
    // leaves them unstated.
    if (origin_ == PropertyOrigin::Direct)
        tokens_->borders.fill(Border());
    sax_.EnterElement(Bind<&ParagraphPropertyReader::OnBorderChild>(this));
}

void ParagraphPropertyReader::OnBorderChild()
{
    const ElementToken token = sax_.WordElement();
    // SideOf also accepts the inner sides that tables use, so they are ruled out here.
    if (const auto side = SideOf(token); side && token != ElementToken::insideH && token != ElementToken::insideV)
        tokens_->borders[*side] = ReadBorderAttributes(sax_);
}

void ParagraphPropertyReader::OnNumberingPropertiesChild()
{
    if (sax_.WordElement() == ElementToken::ilvl)
        Overlay(tokens_->level, sax_.ReadIntVal());
    else if (sax_.WordElement() == ElementToken::numId)
        Overlay(tokens_->numId, sax_.ReadIntVal());
}

void ParagraphPropertyReader::OnTabsChild()
{
    // A tab stop needs both a known kind and the w:tab element; without a position it lands at 0.
    if (const auto kind = sax_.ReadEnum<TabStopKind>(); kind && sax_.WordElement() == ElementToken::tab)
        tokens_->AddTabStop(*kind, sax_.ReadInt(AttributeToken::pos).value_or(0));
}

}  // namespace kvdocx
