#include "platform/screen.h"

#include "platform/code_page.h"
#include "platform/win32/screen_context.h"

#include <bit>
#include <windows.h>

namespace kvdocx::platform {
namespace {

class SelectedFont {
public:
    SelectedFont(HDC context, const LOGFONTA& description)
        : context_(context), font_(CreateFontIndirectA(&description)), replaced_(SelectObject(context, font_))
    {
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;
    ~SelectedFont()
    {
        SelectObject(context_, replaced_);
        DeleteObject(font_);
    }

    // The system substitutes another font for one that it lacks.
    bool HasFace(std::string_view face) const
    {
        char chosen[2 * LF_FACESIZE]{};
        return font_ && GetTextFaceA(context_, sizeof chosen, chosen) != 0 && face == chosen;
    }

private:
    HDC context_;
    HFONT font_;
    HGDIOBJ replaced_;
};

LOGFONTA DescribeFont(const FontQuery& font, std::string_view face)
{
    LOGFONTA description{
        .lfHeight = font.height,
        .lfWeight = font.weight,
        .lfCharSet = font.charset,
        .lfQuality = font.quality,
        .lfPitchAndFamily = font.pitchAndFamily,
    };
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    return description;
}

}  // namespace

ScreenDpi ScreenDpi::Query()
{
    const ScreenContext screen;
    if (!screen.Handle())
        return {};
    return {GetDeviceCaps(screen.Handle(), LOGPIXELSX), GetDeviceCaps(screen.Handle(), LOGPIXELSY)};
}

std::optional<uint32_t> SystemColour(uint32_t index)
{
    // An unsupported index gives black too, but has no brush.
    const COLORREF colour = GetSysColor(static_cast<int>(index));
    if (colour == 0 && !GetSysColorBrush(static_cast<int>(index)))
        return std::nullopt;
    return colour;
}

std::optional<FontSignature> QueryFontSignature(const FontQuery& font)
{
    const std::string face = EncodeAnsiText(font.face);
    const ScreenContext screen;
    if (!screen.Handle())
        return std::nullopt;
    const SelectedFont selected(screen.Handle(), DescribeFont(font, face));
    if (!selected.HasFace(face))
        return std::nullopt;
    FONTSIGNATURE signature{};
    GetTextCharsetInfo(screen.Handle(), &signature, 0);
    return std::bit_cast<FontSignature>(signature);
}

WaitCursor::WaitCursor() : replaced_(SetCursor(LoadCursorA(nullptr, IDC_WAIT)))
{
    ShowCursor(TRUE);
}

WaitCursor::~WaitCursor()
{
    ShowCursor(FALSE);
    if (replaced_)
        SetCursor(static_cast<HCURSOR>(replaced_));
}

}  // namespace kvdocx::platform
