// Fragments of DrawingML and VML. Lengths are in twips.
#pragma once

#include "support/filter.h"

namespace kvdocx::test {

// The escape ends after 89, because P is not a hexadecimal digit.
inline const std::string PictureFile = "\x89PNG not looked at";

inline std::string Emu(int64_t twips)
{
    // An inch is 914400 EMU or 1440 twips, which makes 635 EMU to the twip: 1440 becomes 914400.
    return std::to_string(twips * 635);
}

inline std::string Extent(int64_t width, int64_t height)
{
    return Element("wp:extent", "", "cx='" + Emu(width) + "' cy='" + Emu(height) + "'");
}

inline std::string Graphic(const std::string& blip = "r:embed='picture'")
{
    // The default id is the one that WithPicture and WithHeader give their image. Another
    // attribute, such as r:link with an id, makes the picture a linked one.
    return Element("a:graphic",
                   Element("a:graphicData", Element("pic:pic", Element("pic:blipFill", Element("a:blip", "", blip))),
                           "uri='http://schemas.openxmlformats.org/drawingml/2006/picture'"));
}

// These three give a w:r.
inline std::string InlineDrawing(const std::string& content = Extent(1440, 720) + Graphic())
{
    return Element("w:r", Element("w:drawing", Element("wp:inline", content)));
}

inline std::string AnchoredDrawing(const std::string& placement, const std::string& attributes = {},
                                   int64_t height = 1000)
{
    // The placement comes before the extent, and the attributes go on wp:anchor itself.
    return Element(
        "w:r", Element("w:drawing", Element("wp:anchor", placement + Extent(2000, height) + Graphic(), attributes)));
}

inline std::string Pict(const std::string& shapes)
{
    return Element("w:r", Element("w:pict", shapes));
}

inline std::string TextBox(const std::string& content, const std::string& attributes = {})
{
    return Element("v:textbox", Element("w:txbxContent", content), attributes);
}

inline DocxBuilder WithPicture(const std::string& body)
{
    // The relationship belongs to the main part, so only the body can refer to it.
    return DocxBuilder(body).Image("picture", "a.png", PictureFile);
}

// With the picture related from the header part.
inline DocxBuilder WithHeader(const std::string& content)
{
    // An id is looked up among the relationships of the part that uses it, so a picture in the
    // header needs word/top.xml as its source.
    return DocxBuilder("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='top'/></w:sectPr>")
        .Header("top", content)
        .Image("picture", "a.png", PictureFile, "word/top.xml");
}

}  // namespace kvdocx::test
