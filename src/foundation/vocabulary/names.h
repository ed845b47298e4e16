// The local names of every element and attribute that the filter knows.
#pragma once

#include "foundation/vocabulary/name_table.h"

namespace kvdocx {

// clang-format off
KV_VOCABULARY(ElementToken, ElementNames,
    AlternateContent, Application, Default, Fallback, HyperlinkBase, OLEObject, Override, Properties, Relationship,
    Relationships, Types, abstractNum, abstractNumId, accent1, accent2, accent3, accent4, accent5, accent6, align,
    alpha, alphaMod, alphaOff, altChunk, anchor, anchorlock, arc, avLst, b, bCs, background, bar, basedOn, between,
    bidiVisual, blip, blipFill, blue, blueMod, blueOff, body, bookmarkEnd, bookmarkStart, borderbottom, borderleft,
    borderright, bordertop, bottom, br, cNvGraphicFramePr, cNvPicPr, cNvPr, calcOnExit, cantSplit, caps, cellDel,
    cellIns, charset, checkBox, checked, clrScheme, clrSchemeMapping, cnfStyle, col, color, cols, commentRangeEnd,
    commentRangeStart, comp, compat, contextualSpacing, coreProperties, cr, cs, curve, customXml,
    customXmlDelRangeEnd, customXmlDelRangeStart, customXmlInsRangeEnd, customXmlInsRangeStart,
    customXmlMoveFromRangeEnd, customXmlMoveFromRangeStart, customXmlMoveToRangeEnd, customXmlMoveToRangeStart,
    customXmlPr, ddList, default_, defaultTabStop, del, diagram, dk1, dk2, docDefaults, docPartBody, docPr,
    document, drawing, dstrike, ea, effectExtent, enabled, entryMacro, exitMacro, ext, extLst, extent, f, family,
    ffData, fill, fillRect, fldChar, fldData, fldSimple, folHlink, font, fontScheme, fonts, footerReference, format,
    formulas, framePr, ftr, gamma, graphic, graphicData, graphicFrameLocks, gray, green, greenMod, greenOff,
    gridAfter, gridBefore, gridCol, gridSpan, group, hMerge, hdr, headerReference, helpText, highlight, hlink,
    hlinkClick, hslClr, hue, hueMod, hueOff, hyperlink, i, iCs, ilvl, image, imagedata, ind, inline_, ins, insideH,
    insideV, instrText, inv, invGamma, isLgl, jc, keepLines, keepNext, lang, latentStyles, latin, left, legacy,
    line, lineTo, link, listEntry, lock, lt1, lt2, lum, lumMod, lumOff, lvl, lvlJc, lvlOverride, lvlRestart,
    lvlText, majorFont, maxLength, minorFont, moveFrom, moveFromRangeEnd, moveFromRangeStart, moveTo,
    moveToRangeEnd, moveToRangeStart, multiLevelType, name, next, noBreakHyphen, noTabHangInd, num, numFmt, numId,
    numPr, numStyleLink, numbering, nvPicPr, object, off, oval, p, pBdr, pPr, pPrDefault, pStyle, pageBreakBefore,
    path, permEnd, permStart, pgMar, pgNumType, pgSz, pic, picLocks, pict, pitch, polyline, posOffset, position,
    positionH, positionV, proofErr, prstClr, prstGeom, qFormat, r, rFonts, rPr, rPrDefault, rStyle, rect, red,
    redMod, redOff, result, right, roundrect, ruby, rubyBase, sat, satMod, satOff, schemeClr, scrgbClr, sdt, sdtContent,
    sectPr, settings, shade, shape, shapetype, shd, sig, simplePos, size, sizeAuto, smartTag, smartTagPr, softHyphen,
    spPr, spacing, specVanish, srgbClr, start, startOverride, statusText, stretch, strike, stroke, style, styleLink,
    styles, subDoc, suff, sym, sysClr, sz, szCs, t, tab, tabs, tbl, tblBorders, tblCellMar, tblGrid, tblInd, tblLayout,
    tblLook, tblPr, tblPrEx, tblStyle, tblStyleColBandSize, tblStylePr, tblStyleRowBandSize, tblW, tc, tcBorders, tcMar,
    tcPr, tcW, textInput, textbox, theme, themeElements, tint, title, titlePg, tl2br, top, tr, tr2bl, trHeight, trPr,
    txbxContent, type, u, vAlign, vMerge, vanish, vertAlign, wAfter, wBefore, widowControl, wrap, wrapNone, wrapPolygon,
    wrapSquare, wrapThrough, wrapTight, wrapTopAndBottom, xfrm);

// Attributes are numbered apart from elements, so a name in both lists has two numbers:
// abstractNumId is 11 here and 12 among the elements. Case matters: Id and id are different
// tokens, and so are allowOverlap and allowoverlap. Capitals sort before small letters, and a
// keyword takes an underscore at its end, as in class_. A name added before val raises the number
// of each token after it and fails the assertion on val below, whose number must then be changed
// together with any data that stores tokens; one added after val does not fail it.
KV_VOCABULARY(AttributeToken, AttributeNames,
    ContentType, DrawAspect, Extension, Id, ObjectID, PartName, ProgID, ShapeID, Target, TargetMode, Type,
    abstractNumId, accent1, accent2, accent3, accent4, accent5, accent6, adj, after, afterAutospacing, afterLines,
    allowOverlap, allowincell, allowoverlap, alt, althref, anchor, ascii, asciiTheme, aspectratio, b, before,
    beforeAutospacing, beforeLines, behindDoc, bg1, bg2, bidi, bilevel, blacklevel, borderbottomcolor,
    borderleftcolor, borderrightcolor, bordertopcolor, bottom, bullet, button, bwmode, bwnormal, bwpure, char_,
    charset, chromakey, class_, clear, clip, cliptowrap, code, color, connectortype, connecttype, coordorigin,
    coordsize, cropbottom, cropleft, cropright, croptop, cs, csb0, csb1, cstheme, customStyle, cx, cy, default_,
    descr, detectmouseclick, dgmlayout, dgmlayoutmru, dgmnodekind, dirty, distB, distL, distR, distT, docLocation,
    doubleclicknotify, dxaOrig, dyaOrig, eastAsia, eastAsiaTheme, editas, embed, embosscolor, eqn, equalWidth,
    equationxml, ext, extrusionok, fill, fillcolor, filled, firstLine, fldCharType, fldLock, fmt, followedHyperlink,
    font, footer, forcedash, gain, gamma, gfxdata, gradientshapeok, grayscale, grouping, gutter, h, hAnchor, hAnsi,
    hAnsiTheme, hRule, hanging, header, hidden, hint, hr, hralign, href, hrnoshade, hrpct, hrstd, hue, hyperlink,
    id, ilvl, inset, insetmode, insetpen, instr, joinstyle, l, lastClr, layoutInCell, left, legacy, legacyIndent,
    legacySpace, line, lineRule, link, locked, lum, movie, name, noMove, noResize, num, numId, ole, oleicon, oleid,
    on, oned, opacity, orient, path, pict, pitchFamily, pos, position, preferrelative, print, prst, r,
    recolortarget, regroupid, relativeFrom, relativeHeight, relid, right, rotation, sat, script, selection, sep,
    simplePos, space, spid, spt, src, start, strokecolor, stroked, strokeweight, style, styleId, sz, t, t1, t2,
    tablelimits, tableproperties, target, tentative, text, tgtFrame, themeColor, themeFill, themeFillShade,
    themeFillTint, themeShade, themeTint, title, tooltip, top, type, typeface, uri, usb0, usb1, usb2, usb3,
    userdrawn, userhidden, val, w, width, wrapText, wrapcoords, x, xAlign, xmlns, y);
// clang-format on

// No token has this value.
constexpr ElementToken UnknownElement{-1};

// Tokens are numbers that the tables fix; these two show that an edit of a list has not moved them.
static_assert(static_cast<int>(ElementToken::txbxContent) == 322 && static_cast<int>(AttributeToken::val) == 226);

}  // namespace kvdocx
