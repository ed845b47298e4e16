/*
 * Assembles one package from fixed fragments of WordprocessingML, DrawingML and VML. The fragments
 * refer to each other by id and name: styles, list, bookmark, pictures, header and footer named in
 * one place are defined in another or registered by EveryFeatureDocument. A renamed id therefore
 * has to change on both sides. Some fragments stand directly in the body, while others are content
 * of a paragraph or run and are wrapped when the body is joined.
 */
#include "support/every_feature.h"

#include "support/ole_fixtures.h"

namespace kvdocx::test {
namespace {

using namespace std::string_literals;

// One pixel.
const std::string Png =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A"
    "\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xDE"
    "\x00\x00\x00\x0C\x49\x44\x41\x54\x78\x9C\x63\x08\x72\x77\x02\x00\x01\xCA\x00\xDC\x1B\x6C\x5C\xB2"
    "\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;

// Three paragraphs: one with direct formatting over the styles Head and Strong, and two on levels
// 0 and 1 of list 1. The last stands in a w:sdt, and its w:pPr holds a w:sectPr, which ends the
// first section there. That section has the header, the footer and two columns of unequal width.
// The ids header and footer must match those passed to Header and Footer.
const std::string Text = R"(
<w:p><w:pPr><w:pStyle w:val='Head'/><w:keepNext/><w:tabs><w:tab w:val='right' w:pos='4000'/></w:tabs>
<w:pBdr><w:top w:val='single' w:sz='8' w:space='1'/></w:pBdr><w:shd w:val='pct20' w:color='FF0000' w:fill='EEEEEE'/>
<w:spacing w:before='120' w:line='300' w:lineRule='auto'/><w:ind w:left='720' w:hanging='360'/><w:jc w:val='both'/></w:pPr>
<w:r><w:rPr><w:rStyle w:val='Strong'/><w:rFonts w:asciiTheme='minorHAnsi' w:eastAsia='Mincho'/><w:caps/>
<w:color w:val='0000FF' w:themeColor='accent1'/><w:sz w:val='28'/><w:u w:val='double'/><w:vertAlign w:val='subscript'/></w:rPr>
<w:t>Text &#x4E2D;&#x5D0;</w:t><w:tab/><w:br w:type='page'/><w:sym w:font='Symbol' w:char='F0B7'/></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr></w:pPr><w:r><w:t>One</w:t></w:r></w:p>
<w:sdt><w:sdtContent><w:p><w:pPr><w:numPr><w:ilvl w:val='1'/><w:numId w:val='1'/></w:numPr>
<w:sectPr><w:headerReference w:type='default' r:id='header'/><w:footerReference w:type='first' r:id='footer'/>
<w:pgSz w:w='11906' w:h='16838'/><w:pgMar w:top='1440' w:left='1440' w:header='700'/><w:pgNumType w:start='3'/>
<w:cols w:num='2' w:equalWidth='0'><w:col w:w='3000' w:space='400'/><w:col w:w='4000'/></w:cols><w:titlePg/></w:sectPr>
</w:pPr></w:p></w:sdtContent></w:sdt>)";

// Content for a paragraph. The hyperlink has both a relationship and an anchor, so it leads to a
// place within the external target. The bookmark is empty, and the first field in Fields points to
// it by the name mark.
const std::string Links = R"(
<w:bookmarkStart w:id='1' w:name='mark'/><w:bookmarkEnd w:id='1'/>
<w:hyperlink r:id='link' w:anchor='top'><w:r><w:t>Link</w:t></w:r></w:hyperlink>
<w:fldSimple w:instr='MERGEFIELD Name \* Upper \b x'><w:r><w:t>Name</w:t></w:r></w:fldSimple>)";

// The width is in fiftieths of a percent, so 4000 is 80%. The grid has three columns: the first
// row fills them with one cell and one that spans two, and the second row has two cells and leaves
// the last column out by w:gridAfter. A w:vMerge without a value continues the cell above. The
// nested table is followed by an empty paragraph because a cell has to end with one.
const std::string Table = R"(
<w:tbl><w:tblPr><w:tblStyle w:val='Grid'/><w:tblW w:w='4000' w:type='pct'/><w:jc w:val='center'/>
<w:tblInd w:w='100' w:type='dxa'/><w:tblLook w:val='04A0'/></w:tblPr>
<w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/></w:tblGrid>
<w:tr><w:trPr><w:trHeight w:val='400' w:hRule='exact'/></w:trPr>
<w:tc><w:tcPr><w:tcW w:w='2000' w:type='dxa'/><w:vMerge w:val='restart'/></w:tcPr><w:p><w:r><w:t>A</w:t></w:r></w:p></w:tc>
<w:tc><w:tcPr><w:gridSpan w:val='2'/></w:tcPr><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/></w:tc></w:tr>
<w:tr><w:trPr><w:gridAfter w:val='1'/></w:trPr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc>
<w:tc><w:tcPr><w:vAlign w:val='bottom'/></w:tcPr><w:p><w:r><w:t>B</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)";

// Covers both ways to place an object, by alignment across and by offset down. The offset is in
// EMU, 12700 to the point, so 63500 is 5 points.
const std::string Placement = R"(
<wp:positionH relativeFrom='margin'><wp:align>right</wp:align></wp:positionH>
<wp:positionV relativeFrom='paragraph'><wp:posOffset>63500</wp:posOffset></wp:positionV><wp:wrapSquare wrapText='left'/>)";

// Content for a run: a floating group, an inline box that fits its text, and an embedded object.
// The group has 200 by 99 units on 200 by 99 points, so a unit within it is one point. ShapeID
// ties the object to the shape s1, which takes its lack of an outline from the shape type and its
// picture from the relationship png.
const std::string Shapes = R"(
<w:pict><v:group style='position:absolute;margin-left:9pt;width:200pt;height:99pt;z-index:2' coordsize='200,99'>
<v:rect style='position:absolute;left:5;top:5;width:150;height:50' fillcolor='red' strokeweight='1pt'>
<v:textbox inset='1pt,2pt,3pt,4pt'><w:txbxContent><w:p><w:r><w:t>Box</w:t></w:r></w:p></w:txbxContent></v:textbox>
</v:rect><w10:wrap type='square'/></v:group></w:pict>
<w:pict><v:rect style='width:90pt;height:40pt;mso-wrap-style:none'><v:textbox style='mso-fit-shape-to-text:t'>
<w:txbxContent><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/></w:txbxContent></v:textbox></v:rect></w:pict>
<w:object><v:shapetype id='_x0000_t75' stroked='f'/><v:shape id='s1' type='#_x0000_t75' style='width:100pt;height:50pt'>
<v:imagedata r:id='png'/></v:shape><o:OLEObject Type='Embed' DrawAspect='Content' ShapeID='s1' r:id='object'/></w:object>)";

// Font sizes are in half-points, so the default of 22 is 11 points. Head names list 1 without a
// level, which means level 0. Grid shades the first row through a conditional format, besides its
// borders and cell margins.
const std::string Styles = R"(
<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val='22'/></w:rPr></w:rPrDefault></w:docDefaults>
<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>
<w:style w:type='paragraph' w:styleId='Head'><w:name w:val='heading 1'/><w:basedOn w:val='Normal'/><w:next w:val='Normal'/>
<w:pPr><w:numPr><w:numId w:val='1'/></w:numPr></w:pPr><w:rPr><w:i/></w:rPr></w:style>
<w:style w:type='character' w:styleId='Strong'><w:name w:val='Strong'/><w:rPr><w:b/></w:rPr></w:style>
<w:style w:type='table' w:styleId='Grid'><w:name w:val='Grid'/><w:tblPr><w:tblStyleRowBandSize w:val='1'/>
<w:tblBorders><w:insideH w:val='single' w:sz='4'/></w:tblBorders><w:tblCellMar><w:left w:w='108' w:type='dxa'/></w:tblCellMar>
</w:tblPr><w:tblStylePr w:type='firstRow'><w:tcPr><w:shd w:val='clear' w:fill='CCCCCC'/></w:tcPr></w:tblStylePr></w:style>)";

// The override starts level 0 at 4 in place of 1, so its first label reads "No. IV)". Level 1 is a
// bullet, with a font of its own for the letter.
const std::string Numbering = R"(
<w:abstractNum w:abstractNumId='0'><w:multiLevelType w:val='multilevel'/>
<w:lvl w:ilvl='0'><w:start w:val='1'/><w:numFmt w:val='upperRoman'/><w:lvlText w:val='No. %1)'/>
<w:pPr><w:ind w:left='360' w:hanging='360'/></w:pPr></w:lvl>
<w:lvl w:ilvl='1'><w:numFmt w:val='bullet'/><w:lvlText w:val='o'/><w:rPr><w:rFonts w:ascii='Symbol'/></w:rPr></w:lvl></w:abstractNum>
<w:num w:numId='1'><w:abstractNumId w:val='0'/><w:lvlOverride w:ilvl='0'><w:startOverride w:val='4'/></w:lvlOverride></w:num>)";

// Gives values to the theme references in Text: accent1 for the colour and minorHAnsi for the
// font.
const std::string Theme = R"(
<a:themeElements><a:clrScheme><a:accent1><a:srgbClr val='4F81BD'/></a:accent1></a:clrScheme>
<a:fontScheme><a:minorFont><a:latin typeface='Calibri'/></a:minorFont></a:fontScheme></a:themeElements>)";

std::string Field(const std::string& instruction, const std::string& formData = {})
{
    // Each mark is in a run of its own. The content is only used by the mark that begins a form
    // field.
    const auto mark = [](const std::string& type, const std::string& content = {}) {
        return Element("w:r", Element("w:fldChar", content, "w:fldCharType='" + type + "'"));
    };
    // The order is fixed: begin, instruction, separate, result, end. The form data belongs inside
    // the begin mark. The result is "1" for each field, whatever its instruction.
    return mark("begin", formData.empty() ? "" : Element("w:ffData", "<w:name w:val='Form'/>" + formData)) +
           Element("w:r", Element("w:instrText", instruction)) + mark("separate") + TextRun("1") + mark("end");
}

std::string Fields()
{
    // Raw strings keep the backslashes of the switches as they are. The three form fields differ
    // in their form data as well as in their instruction: a check box, a text input and a list.
    return Field(R"(HYPERLINK "../a b.docx" \l "mark")") + Field(R"(SYMBOL 183 \f "Symbol" \s 10)") +
           Field(R"(DATE \@ "d MMMM")") + Field("FORMCHECKBOX", "<w:checkBox><w:checked/></w:checkBox>") +
           Field("FORMTEXT", "<w:textInput><w:default w:val='x'/><w:maxLength w:val='9'/></w:textInput>") +
           Field("FORMDROPDOWN", "<w:ddList><w:result w:val='0'/><w:listEntry w:val='a'/></w:ddList>");
}

// The kind is wp:inline or wp:anchor, and only the latter needs a placement. The source is a whole
// attribute, so the same function makes embedded and linked pictures.
std::string Picture(const std::string& kind, const std::string& placement, const std::string& source)
{
    const std::string picture = Element("pic:pic", Element("pic:blipFill", "<a:blip " + source + "/>"));
    const std::string graphic =
        Element("a:graphicData", picture, "uri='http://schemas.openxmlformats.org/drawingml/2006/picture'");
    // The extent is 50 by 25 points, at 12700 EMU to the point.
    return Element("w:drawing",
                   Element(kind, placement + "<wp:extent cx='635000' cy='317500'/>" + Element("a:graphic", graphic)));
}

std::string Drawings()
{
    // All of it shares one run: an embedded picture, a linked one, an anchored metafile and then
    // the VML shapes.
    return Element("w:r", Picture("wp:inline", "", "r:embed='png'") + Picture("wp:inline", "", "r:link='linked'") +
                              Picture("wp:anchor", Placement, "r:embed='wmf'") + Shapes);
}

}  // namespace

DocxBuilder EveryFeatureDocument()
{
    // Text and Table are blocks of the body already, while Links, Fields and Drawings give runs
    // and need a paragraph around them. The closing w:sectPr has to be the last element of the
    // body.
    const std::string body = Text + Paragraph(Links + Fields()) + Table + Paragraph(Drawings()) +
                             "<w:sectPr><w:type w:val='continuous'/></w:sectPr>";
    // The body is not passed to the constructor, because w:background has to stand before w:body.
    // Document replaces the empty part that the constructor wrote.
    return DocxBuilder()
        .Document("<w:background w:color='FFFFEE'/>" + Element("w:body", body))
        .Styles(Styles)
        .Numbering(Numbering)
        .Theme(Theme)
        .Settings("<w:defaultTabStop w:val='708'/><w:clrSchemeMapping w:accent1='accent1'/>")
        .FontTable(
            "<w:font w:name='Mincho'><w:charset w:val='80'/><w:family w:val='roman'/><w:sig w:csb0='20000'/></w:font>")
        .CoreProperties("<dc:title>Every feature</dc:title>")
        .AppProperties("<HyperlinkBase>http://example.com/base/</HyperlinkBase>")
        .Header("header", Paragraph(Field(R"(PAGE \* roman)")))
        .Footer("footer", TextParagraph("Foot"))
        .Image("png", "a.png", Png)
        .Image("wmf", "b.wmf", RectangleMetafile(7, 9))
        .OleObject("object", StorageWith(u"Contents", "native data"))
        .ExternalRelationship("link", "hyperlink", "page.html")
        .ExternalRelationship("linked", "image", "file:///C:/Pictures/c.png");
}

}  // namespace kvdocx::test
