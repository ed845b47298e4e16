// The host's formats of characters, paragraphs, lists and cells. Lengths are in twips, colours 0x00BBGGRR.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kvdocx {

constexpr uint32_t AutomaticTextColour = 0x40000000;
constexpr uint32_t NoBackgroundColour = 0x50000000;

constexpr bool IsPlainColour(uint32_t colour)
{
    return colour <= 0xFFFFFF;
}

constexpr int32_t TwipsPerInch = 1440;
constexpr int32_t TwipsPerPoint = 20;
constexpr int32_t TwipsPerHalfPoint = 10;
constexpr int32_t EmuPerTwip = 635;
constexpr int32_t EighthsPerPoint = 8;
constexpr int32_t UnitsPerLine = 240;  // of line spacing in WordprocessingML

namespace Charset {
constexpr uint8_t Ansi = 0;
constexpr uint8_t Default = 1;
constexpr uint8_t Symbol = 2;
constexpr uint8_t Macintosh = 77;
constexpr uint8_t MacintoshJapanese = 78;
constexpr uint8_t ShiftJis = 128;
constexpr uint8_t Hangul = 129;
constexpr uint8_t Gb2312 = 134;
constexpr uint8_t Big5 = 136;
constexpr uint8_t Greek = 161;
constexpr uint8_t Turkish = 162;
constexpr uint8_t Vietnamese = 163;
constexpr uint8_t Hebrew = 177;
constexpr uint8_t Arabic = 178;
constexpr uint8_t Baltic = 186;
constexpr uint8_t Russian = 204;
constexpr uint8_t Thai = 222;
constexpr uint8_t EastEurope = 238;
constexpr uint8_t Oem = 255;
}  // namespace Charset

namespace PitchAndFamily {
constexpr uint8_t PitchMask = 0x03;
constexpr uint8_t Fixed = 0x01;
constexpr uint8_t Variable = 0x02;
constexpr uint8_t FamilyMask = 0xF0;
constexpr uint8_t Roman = 0x10;
constexpr uint8_t Swiss = 0x20;
constexpr uint8_t Modern = 0x30;
constexpr uint8_t Script = 0x40;
constexpr uint8_t Decorative = 0x50;
}  // namespace PitchAndFamily

enum class HostTabType : uint8_t { Left = 1, Right, Centre, Decimal, RightAtEdge };

enum class HostListKind : int16_t { Unset, None, Bullet, Arabic, LowerLetter, UpperLetter, UpperRoman, LowerRoman };

#pragma pack(push, 1)

struct FontAttributes {
    static constexpr int16_t NormalWeight = 400;
    static constexpr int16_t BoldWeight = 700;
    static constexpr uint8_t SingleUnderline = 0x1;
    static constexpr uint8_t DoubleUnderline = 0x2;
    static constexpr uint8_t WordsUnderline = 0x4;
    static constexpr uint8_t WaveUnderline = 0x8;
    static constexpr uint8_t ProofQuality = 2;

    int16_t height = -10 * TwipsPerPoint;  // negative for the height of the characters, not of their cells
    int16_t width = 0;
    int16_t escapement = 0;
    int16_t orientation = 0;
    int16_t weight = NormalWeight;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charset = Charset::Ansi;
    uint8_t outputPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = ProofQuality;
    uint8_t pitchAndFamily = 0;

    bool IsBold() const { return weight >= BoldWeight; }
};
static_assert(sizeof(FontAttributes) == 18);

constexpr size_t FaceLength = 32;

struct HostFontEntry {
    FontAttributes attributes;
    std::array<uint8_t, FaceLength> ansiFace{};
};
static_assert(sizeof(HostFontEntry) == 50);

struct HostFontFaceEntry {
    std::array<uint8_t, 16> reserved{};
    std::array<char16_t, FaceLength> face{};
};
static_assert(sizeof(HostFontFaceEntry) == 80);

struct HostTabStop {
    static constexpr uint16_t Unused = 0x7FFF;

    HostTabType type = HostTabType::Left;
    uint16_t position = Unused;

    bool operator==(const HostTabStop&) const = default;
};
static_assert(sizeof(HostTabStop) == 3);

using HostTabStops = std::array<HostTabStop, 14>;

struct HostParagraphBorders {
    enum Flag : uint16_t {
        Left = 0x1,
        Right = 0x2,
        Top = 0x4,
        Bottom = 0x8,
        Sides = 0xF,
        SingleLine = 0x20,
        DoubleLine = 0x40,
        NoneBetween = 0x80,
    };

    uint16_t flags = 0;
    uint16_t width = 0;
    uint16_t distance = 0;

    bool operator==(const HostParagraphBorders&) const = default;
};
static_assert(sizeof(HostParagraphBorders) == 6);

struct HostParagraphFormat {
    enum Flag : uint16_t {
        KeepLines = 0x1,
        ExactLineHeight = 0x2,
        KeepWithNext = 0x8,
        PageBreakBefore = 0x10,
        WidowControl = 0x20,
        AnyWidowControl = 0xE0,
        AlignLeft = 0,
        AlignRight = 0x4000,
        AlignCentre = 0x8000,
        AlignJustified = 0xC000,
        AlignmentMask = 0xC000,
    };
    static constexpr uint16_t SingleSpacing = 100;
    static constexpr uint16_t LineHeightInTwips = 0x8000;  // without it, lineSpacing is a percentage

    uint16_t flags = 0;
    int16_t leftIndent = 0;
    int16_t rightIndent = 0;
    int16_t firstLineIndent = 0;
    int16_t spaceBefore = 0;
    int16_t spaceAfter = 0;
    uint16_t lineSpacing = SingleSpacing;
    HostParagraphBorders borders;
    HostTabStops tabStops;

    bool operator==(const HostParagraphFormat&) const = default;
};
static_assert(sizeof(HostParagraphFormat) == 62);

struct ParagraphListFormat {
    enum Flag : uint16_t { Restart = 0x1, Continue = 0x2, OwnNumberOnly = 0x4, ShowHigherLevels = 0x8 };
    static constexpr uint8_t NoCharacter = 1;
    static constexpr uint8_t DefaultBullet = 0xB7;
    static constexpr int16_t ParagraphBulletSize = -1;  // the bullet is as large as the paragraph's text
    static constexpr uint32_t LevelCount = 9;
    static constexpr uint32_t KindCount = 8;
    // Of the text around a number. Every paragraph of a list repeats it, so its length must not be the document's
    // choice.
    static constexpr size_t MaxTextLength = 255;

    HostListKind kind = HostListKind::None;
    int16_t level = 0;  // 1-based
    uint8_t followCharacter = 0;
    uint16_t flags = 0;
    uint16_t counter = 0;
    char16_t characterBefore = 0;
    char16_t characterAfter = 0;
    uint8_t bullet = 0;      // in the Symbol font
    int16_t bulletSize = 0;  // negative for the paragraph's size
    uint16_t prefix = 0;     // 1-based, into a string table
    uint16_t suffix = 0;

    bool IsList() const { return kind != HostListKind::Unset && kind != HostListKind::None; }
};
static_assert(sizeof(ParagraphListFormat) == 20);

struct HostListFormat {
    ParagraphListFormat list;
    std::array<uint8_t, 12> reserved{};
};
static_assert(sizeof(HostListFormat) == 32);

template <typename Length>
struct HostSides {
    Length left = 0;
    Length top = 0;
    Length right = 0;
    Length bottom = 0;
};
static_assert(sizeof(HostSides<uint16_t>) == 8);

struct HostCellFormat {
    enum Alignment : uint8_t { Top, Centre, Bottom };
    enum BreakFlag : uint8_t { MayBreak = 0x1, MayNotBreak = 0x2 };

    HostSides<uint16_t> borders;
    HostSides<int16_t> margins;  // left and right without their borders
    uint32_t background = NoBackgroundColour;
    uint8_t verticalAlignment = Top;
    uint8_t rowBreakFlags = 0;
    uint16_t rowHeight = 0;
    uint32_t reserved = 0;
};
static_assert(sizeof(HostCellFormat) == 28);

#pragma pack(pop)

// A character format in memory; it is stored as a HostFontEntry and a HostFontFaceEntry.
struct FontRecord {
    std::array<char16_t, FaceLength> face{};
    FontAttributes attributes;

    FontRecord() = default;
    // The ANSI face counts where the other is empty.
    FontRecord(const HostFontEntry& entry, const HostFontFaceEntry& faceEntry);

    std::u16string_view Face() const;
    // Cuts the name so that its NUL fits.
    void SetFace(std::u16string_view name);
    HostFontEntry EntryWithAnsiFace() const;
};

// Left stops at first, first + interval, ... in the entries from the given one on, for as long as positions can go.
void FillTabStops(HostTabStops& stops, size_t from, int64_t first, int64_t interval);

}  // namespace kvdocx
