/*
 * Collects the title, the hyperlink base and the producer's name from the two property parts. Each
 * part is parsed with a callback for its children, which sends the wanted text straight into the
 * shared settings. The producer's name goes into a member instead, and a check on it may switch
 * off firstCellMarginCoversBorder.
 */
#include "import/settings/document_properties_reader.h"

#include "foundation/numbers.h"

#include <utility>

namespace kvdocx {
namespace {

// That release of this filter wrote table indents without the border's share.
bool IsEarlyRelease(std::u16string_view application)
{
    constexpr int32_t Version[] = {14, 0, 100, 500};
    std::u16string_view separator = u"KV_DOX ";
    for (const int32_t number : Version) {
        // The exchange yields the name prefix before the first number and a dot before each later
        // one, so the text has to go on with 14.0.100.500.
        if (!SkipPrefix(application, std::exchange(separator, u".")))
            return false;
        const std::u16string_view digits = TakeWhile(application, IsAsciiDigit);
        // Compares values and not spelling, so 014 passes for 14; a number without digits fails
        // instead of counting as 0.
        if (digits.empty() || ParseIntSaturated(digits) != number)
            return false;
    }
    return true;
}

}  // namespace

void DocumentPropertiesReader::ReadDocumentProperties()
{
    opc_.ParsePart(ContentType::CoreProperties, {NamespaceId::CoreProperties, ElementToken::coreProperties},
                   Bind<&DocumentPropertiesReader::HandleCorePropertiesChild>(this));
    opc_.ParsePart(ContentType::ExtendedProperties, {NamespaceId::ExtendedProperties, ElementToken::Properties},
                   Bind<&DocumentPropertiesReader::HandleExtendedPropertiesChild>(this));
}

void DocumentPropertiesReader::HandleCorePropertiesChild()
{
    if (sax_.Element().Is(NamespaceId::DublinCore, ElementToken::title))
        sax_.CollectText(settings_.title);
}

void DocumentPropertiesReader::HandleExtendedPropertiesChild()
{
    // The check is passed as a callback because the name is complete only when its text has been
    // collected.
    if (sax_.Element().Is(NamespaceId::ExtendedProperties, ElementToken::Application))
        sax_.CollectText(application_, Bind<&DocumentPropertiesReader::CheckProducer>(this));
    else if (sax_.Element().Is(NamespaceId::ExtendedProperties, ElementToken::HyperlinkBase))
        sax_.CollectText(settings_.hyperlinkBase);
}

void DocumentPropertiesReader::CheckProducer()
{
    if (IsEarlyRelease(TrimSpaces(application_)))
        settings_.firstCellMarginCoversBorder = false;
}

}  // namespace kvdocx
