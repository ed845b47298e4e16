/*
 * Takes the default tab interval and one compatibility switch from the settings part. The callback
 * for the root's children enters compat with a callback of its own, and whatever is absent keeps
 * its default in the shared settings.
 */
#include "import/settings/settings_reader.h"

#include "foundation/numbers.h"

#include <algorithm>

namespace kvdocx {
namespace {

// A value without digits keeps the standard interval.
int32_t ParseTabInterval(std::u16string_view text)
{
    // Text such as "auto" gives 720, whereas a negative number becomes 0, which means no default
    // stops.
    return std::ranges::any_of(text, IsAsciiDigit) ? std::max(ParseIntSaturated(text), 0) : StandardTabInterval;
}

}  // namespace

void SettingsReader::ReadSettings()
{
    opc_.ParsePart(ContentType::Settings, {NamespaceId::Wordprocessing, ElementToken::settings},
                   Bind<&SettingsReader::HandleSettingsChild>(this));
}

void SettingsReader::HandleSettingsChild()
{
    if (sax_.WordElement() == ElementToken::compat)
        sax_.EnterElement(Bind<&SettingsReader::HandleCompatChild>(this));
    else if (sax_.WordElement() == ElementToken::defaultTabStop)
        ReadDefaultTabStop();
}

void SettingsReader::ReadDefaultTabStop()
{
    if (const auto interval = sax_.ReadVal())
        settings_.defaultTabInterval = ParseTabInterval(*interval);
}

void SettingsReader::HandleCompatChild()
{
    // The element states a negative, so switching it on clears the flag.
    if (sax_.WordElement() == ElementToken::noTabHangInd && sax_.ReadBoolVal())
        settings_.hangingIndentIsTabStop = false;
}

}  // namespace kvdocx
