#include "import/settings/settings_reader.h"

#include "foundation/numbers.h"

#include <algorithm>
#include <utility>

namespace kvdocx {
namespace {

// That release of this filter wrote table indents without the border's share.
bool IsEarlyRelease(std::u16string_view application)
{
    constexpr int32_t Version[] = {14, 0, 100, 500};
    std::u16string_view separator = u"KV_DOX ";
    for (const int32_t number : Version) {
        if (!SkipPrefix(application, std::exchange(separator, u".")))
            return false;
        const std::u16string_view digits = TakeWhile(application, IsAsciiDigit);
        if (digits.empty() || ParseIntSaturated(digits) != number)
            return false;
    }
    return true;
}

int32_t ParseTabInterval(std::u16string_view text)
{
    return std::ranges::any_of(text, IsAsciiDigit) ? std::max(ParseIntSaturated(text), 0) : StandardTabInterval;
}

}  // namespace

void SettingsReader::ReadDocumentProperties()
{
    opc_.ParsePart(ContentType::CoreProperties, {NamespaceId::CoreProperties, ElementToken::coreProperties},
                   Bind<&SettingsReader::HandleCorePropertiesChild>(this));
    opc_.ParsePart(ContentType::ExtendedProperties, {NamespaceId::ExtendedProperties, ElementToken::Properties},
                   Bind<&SettingsReader::HandleExtendedPropertiesChild>(this));
}

void SettingsReader::HandleCorePropertiesChild()
{
    if (sax_.Element().Is(NamespaceId::DublinCore, ElementToken::title))
        sax_.CollectText(settings_.title);
}

void SettingsReader::HandleExtendedPropertiesChild()
{
    if (sax_.Element().Is(NamespaceId::ExtendedProperties, ElementToken::Application))
        sax_.CollectText(application_, Bind<&SettingsReader::CheckProducer>(this));
    else if (sax_.Element().Is(NamespaceId::ExtendedProperties, ElementToken::HyperlinkBase))
        sax_.CollectText(settings_.hyperlinkBase);
}

void SettingsReader::CheckProducer()
{
    if (IsEarlyRelease(TrimSpaces(application_)))
        settings_.firstCellMarginCoversBorder = false;
}

void SettingsReader::ReadSettings()
{
    opc_.ParsePart(ContentType::Settings, {NamespaceId::Wordprocessing, ElementToken::settings},
                   Bind<&SettingsReader::HandleSettingsChild>(this));
}

void SettingsReader::HandleSettingsChild()
{
    if (sax_.WordElement() == ElementToken::compat)
        sax_.EnterElement(Bind<&SettingsReader::HandleCompatChild>(this));
    else if (const auto interval = sax_.ReadVal(); interval && sax_.WordElement() == ElementToken::defaultTabStop)
        settings_.defaultTabInterval = ParseTabInterval(*interval);
}

void SettingsReader::HandleCompatChild()
{
    if (sax_.WordElement() == ElementToken::noTabHangInd && sax_.ReadBoolVal())
        settings_.hangingIndentIsTabStop = false;
}

}  // namespace kvdocx
