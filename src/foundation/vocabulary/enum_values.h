// The enumerated values of attributes.
#pragma once

#include "foundation/vocabulary/name_table.h"

namespace kvdocx {

// clang-format off
KV_VOCABULARY(VmlStyleProperty, VmlStylePropertyNames,
    height, left, margin_bottom, margin_left, margin_right, margin_top, mso_position_horizontal,
    mso_position_horizontal_relative, mso_position_vertical, mso_position_vertical_relative,
    mso_wrap_distance_bottom, mso_wrap_distance_left, mso_wrap_distance_right, mso_wrap_distance_top,
    mso_wrap_style, position, top, visibility, width, z_index);
// One list serves properties of different kinds, such as position (absolute, relative, static_),
// visibility (hidden, inherit, visible) and the alignments. Finding a value here does not show
// that it suits the property it was given for; the code that handles the property has to decide
// that.
KV_VOCABULARY(VmlStyleValue, VmlStyleValueNames,
    absolute, auto_, bottom, center, char_, hidden, inherit, inside, left, line, margin, none, outside, page,
    relative, right, square, static_, text, top, visible);
// Capitals sort before small letters and digits before both, hence dashSmallGap before dashed, and
// stars3d before starsBlack. A new name must go where this order puts it, or the table's
// static_assert fails. Line styles and picture borders are mixed, so a range of values does not
// separate them; nil and none are two distinct values.
KV_VOCABULARY(BorderStyle, BorderStyleNames,
    apples, archedScallops, babyPacifier, babyRattle, balloons3Colors, balloonsHotAir, basicBlackDashes,
    basicBlackDots, basicBlackSquares, basicThinLines, basicWhiteDashes, basicWhiteDots, basicWhiteSquares,
    basicWideInline, basicWideMidline, basicWideOutline, bats, birds, birdsFlight, cabins, cakeSlice, candyCorn,
    celticKnotwork, certificateBanner, chainLink, champagneBottle, checkedBarBlack, checkedBarColor, checkered,
    christmasTree, circlesLines, circlesRectangles, classicalWave, clocks, compass, confetti, confettiGrays,
    confettiOutline, confettiStreamers, confettiWhite, cornerTriangles, couponCutoutDashes, couponCutoutDots,
    crazyMaze, creaturesButterfly, creaturesFish, creaturesInsects, creaturesLadyBug, crossStitch, cup,
    dashDotStroked, dashSmallGap, dashed, decoArch, decoArchColor, decoBlocks, diamondsGray, dotDash, dotDotDash,
    dotted, double_, doubleD, doubleDiamonds, doubleWave, earth1, earth2, eclipsingSquares1, eclipsingSquares2,
    eggsBlack, fans, film, firecrackers, flowersBlockPrint, flowersDaisies, flowersModern1, flowersModern2,
    flowersPansy, flowersRedRose, flowersRoses, flowersTeacup, flowersTiny, gems, gingerbreadMan, gradient,
    handmade1, handmade2, heartBalloon, heartGray, hearts, heebieJeebies, holly, houseFunky, hypnotic,
    iceCreamCones, inset, lightBulb, lightning1, lightning2, mapPins, mapleLeaf, mapleMuffins, marquee,
    marqueeToothed, moons, mosaic, musicNotes, nil, none, northwest, outset, ovals, packages, palmsBlack,
    palmsColor, paperClips, papyrus, partyFavor, partyGlass, pencils, people, peopleHats, peopleWaving, poinsettias,
    postageStamp, pumpkin1, pushPinNote1, pushPinNote2, pyramids, pyramidsAbove, quadrants, rings, safari, sawtooth,
    sawtoothGray, scaredCat, seattle, shadowedSquares, sharksTeeth, shorebirdTracks, single, skyrocket,
    snowflakeFancy, snowflakes, sombrero, southwest, stars, stars3d, starsBlack, starsShadowed, starsTop, sun,
    swirligig, thick, thickThinLargeGap, thickThinMediumGap, thickThinSmallGap, thinThickLargeGap,
    thinThickMediumGap, thinThickSmallGap, thinThickThinLargeGap, thinThickThinMediumGap, thinThickThinSmallGap,
    threeDEmboss, threeDEngrave, tornPaper, tornPaperBlack, trees, triangleParty, triangles, tribal1, tribal2,
    tribal3, tribal4, tribal5, tribal6, triple, twistedLines1, twistedLines2, vine, wave, waveline, weavingAngles,
    weavingBraid, weavingRibbon, weavingStrips, whiteFlowers, woodwork, xIllusions, zanyTriangles, zigZag,
    zigZagStitch);
KV_VOCABULARY(BreakType, BreakTypeNames, column, page, textWrapping);
// The six accents have the same numbers as in ThemeColor, but the rest do not: dark1 is 6 here and
// 8 there. Convert by name or by a switch, not by a cast.
KV_VOCABULARY(SchemeColorMap, SchemeColorMapNames,
    accent1, accent2, accent3, accent4, accent5, accent6, dark1, dark2, followedHyperlink, hyperlink, light1, light2);
KV_VOCABULARY(DiagramLayout, DiagramLayoutNames, bullseye, canvas, cycle, orgchart, radial, stacked, venn);
// The numbers follow the alphabet and not the course of a field, in which separate stands between
// begin and end. Comparing them with < says nothing about the order in a document.
KV_VOCABULARY(FieldCharType, FieldCharTypeNames, begin, end, separate);
KV_VOCABULARY(FontFamily, FontFamilyNames, auto_, decorative, modern, roman, script, swiss);
KV_VOCABULARY(FrameAnchor, FrameAnchorNames, margin, page, text);
// The underscore keeps the keyword out of the enum; the table holds "default".
KV_VOCABULARY(HeaderFooterType, HeaderFooterTypeNames, default_, even, first);
KV_VOCABULARY(HeightRule, HeightRuleNames, atLeast, auto_, exact);
KV_VOCABULARY(FontHint, FontHintNames, cs, default_, eastAsia);
KV_VOCABULARY(HelpTextType, HelpTextTypeNames, autoText, text);
KV_VOCABULARY(InsetMode, InsetModeNames, auto_, custom);
KV_VOCABULARY(Justification, JustificationNames,
    both, center, distribute, highKashida, left, lowKashida, mediumKashida, numTab, right, thaiDistribute);
KV_VOCABULARY(LevelSuffix, LevelSuffixNames, nothing, space, tab);
// It has the same names and numbers as HeightRule but stays a type of its own, so a line's rule
// cannot be passed for a row's by mistake.
KV_VOCABULARY(LineRule, LineRuleNames, atLeast, auto_, exact);
// A zeroed value is continue_, not the absence of a merge, so absence has to be kept apart from
// the enum.
KV_VOCABULARY(VerticalMerge, VerticalMergeNames, continue_, restart);
KV_VOCABULARY(MultiLevelType, MultiLevelTypeNames, hybridMultilevel, multilevel, singleLevel);
KV_VOCABULARY(ListNumberFormat, ListNumberFormatNames,
    bullet, decimal, lowerLetter, lowerRoman, none, numberInDash, upperLetter, upperRoman);
// Names are matched with their case, and these are capitalised in the XML: "Icon" is found and
// "icon" is not.
KV_VOCABULARY(DrawAspect, DrawAspectNames, Content, Icon);
KV_VOCABULARY(OleObjectType, OleObjectTypeNames, Embed, Link);
KV_VOCABULARY(Orientation, OrientationNames, landscape, portrait);
// The enum and its table are named separately to the macro, and this table is PitchNames. Lookups
// go through NamesOf, so they do not depend on the table's name.
KV_VOCABULARY(FontPitch, PitchNames, default_, fixed, variable);
// The horizontal and vertical lists share some names under different numbers: page is 6 here and 5
// in RelativeFromV.
KV_VOCABULARY(RelativeFromH, RelativeFromHNames,
    character, column, insideMargin, leftMargin, margin, outsideMargin, page, rightMargin);
KV_VOCABULARY(RelativeFromV, RelativeFromVNames,
    bottomMargin, insideMargin, line, margin, outsideMargin, page, paragraph, topMargin);
KV_VOCABULARY(SectionType, SectionTypeNames, continuous, evenPage, nextColumn, nextPage, oddPage);
// Percentages are sorted as text, so pct5 (16) stands between pct45 (15) and pct50 (17). Neither
// the number nor its order gives the density of a pattern; that needs a mapping of its own.
KV_VOCABULARY(ShadingPattern, ShadingPatternNames,
    clear, diagCross, diagStripe, horzCross, horzStripe, nil, pct10, pct12, pct15, pct20, pct25, pct30, pct35,
    pct37, pct40, pct45, pct5, pct50, pct55, pct60, pct62, pct65, pct70, pct75, pct80, pct85, pct87, pct90, pct95,
    reverseDiagStripe, solid, thinDiagCross, thinDiagStripe, thinHorzCross, thinHorzStripe, thinReverseDiagStripe,
    thinVertStripe, vertStripe);
KV_VOCABULARY(StyleType, StyleTypeNames, character, numbering, paragraph, table);
KV_VOCABULARY(TabStopKind, TabStopKindNames, bar, center, clear, decimal, left, num, right);
// External is 0, so a zeroed value is not Internal, which is what a package means when the
// attribute is left out. A reader has to supply that default itself.
KV_VOCABULARY(TargetMode, TargetModeNames, External, Internal);
KV_VOCABULARY(TableLayout, TableLayoutNames, autofit, fixed);
// The numbers carry no precedence: wholeTable, the most general condition, comes last with 12
// merely because of its spelling.
KV_VOCABULARY(TableStyleCondition, TableStyleConditionNames,
    band1Horz, band1Vert, band2Horz, band2Vert, firstCol, firstRow, lastCol, lastRow, neCell, nwCell, seCell,
    swCell, wholeTable);
// The unit of a width hangs on this value, and 0 is auto_, so a width that was given no type has
// to be told from one of type auto_.
KV_VOCABULARY(WidthType, WidthTypeNames, auto_, dxa, nil, pct);
// The alphabet happens to put the four major fonts at 0 to 3 and the four minor ones at 4 to 7,
// each group in the same order of scripts. An added name could break this pattern without failing
// the sort check.
KV_VOCABULARY(ThemeFont, ThemeFontNames,
    majorAscii, majorBidi, majorEastAsia, majorHAnsi, minorAscii, minorBidi, minorEastAsia, minorHAnsi);
// none is a name in the list, numbered 14 between light2 and text1. It is what a document spells
// out, and differs from a failed lookup, which gives an empty optional.
KV_VOCABULARY(ThemeColor, ThemeColorNames,
    accent1, accent2, accent3, accent4, accent5, accent6, background1, background2, dark1, dark2, followedHyperlink,
    hyperlink, light1, light2, none, text1, text2);
// Each truth value has two spellings, numbered f 0, false_ 1, t 2 and true_ 3. A cast to bool
// would make false_ true; the values that mean true are t and true_.
KV_VOCABULARY(VmlBoolean, VmlBooleanNames, f, false_, t, true_);
// The zero value is dash; none is 11. A variable that should start without an underline has to say
// so. Names shared with BorderStyle, such as dotted and single, have other numbers there.
KV_VOCABULARY(UnderlineStyle, UnderlineStyleNames,
    dash, dashDotDotHeavy, dashDotHeavy, dashLong, dashLongHeavy, dashedHeavy, dotDash, dotDotDash, dotted,
    dottedHeavy, double_, none, single, thick, wave, wavyDouble, wavyHeavy, words);
KV_VOCABULARY(VerticalAlignRun, VerticalAlignRunNames, baseline, subscript, superscript);
KV_VOCABULARY(VerticalAlignCell, VerticalAlignCellNames, both, bottom, center, top);
KV_VOCABULARY(WrapText, WrapTextNames, bothSides, largest, left, right);
KV_VOCABULARY(VmlWrapType, VmlWrapTypeNames, none, square, through, tight, topAndBottom);
// These names also occur in VmlStyleValue, under other numbers: center is 0 here and 3 there.
KV_VOCABULARY(VmlAnchorAlign, VmlAnchorAlignNames, center, inside, left, outside, right);
// clang-format on

}  // namespace kvdocx
