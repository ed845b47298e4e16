/*
 * Works out where a link leads, from the attributes of a w:hyperlink or from the instruction of a
 * HYPERLINK field. Both ways end in a LinkMarker, internal for a bookmark and external for a
 * resolved target. An element can also be written back as an instruction, for a host that stores
 * the field itself. An empty text in the marker means that no link is made.
 */
#include "import/fields/hyperlinks.h"

#include "hostdata/field_data.h"
#include "import/fields/instruction_tokens.h"

namespace kvdocx {
namespace {

std::u16string Switch(const std::u16string& name, std::u16string_view argument)
{
    // The leading space lets the results be joined directly, and an empty argument adds nothing.
    return argument.empty() ? std::u16string() : u' ' + name + u' ' + QuoteArgument(argument);
}

std::u16string TakeUnescapedArgument(std::u16string_view& instruction)
{
    std::u16string_view argument = TakeArgument(instruction);
    std::u16string result;
    while (!argument.empty()) {
        result += argument.front();
        // A doubled backslash counts as one, so a\\b becomes a\b; a single one stays as it is.
        argument.remove_prefix(argument.starts_with(u"\\\\") ? 2 : 1);
    }
    return result;
}

}  // namespace

std::optional<HyperlinkElement> HyperlinkElement::Read(const SaxDispatcher& sax, const OpcReader& opc)
{
    HyperlinkElement link{{},
                          sax.ReadText(AttributeToken::anchor),
                          sax.ReadText(AttributeToken::docLocation),
                          sax.ReadText(AttributeToken::tooltip),
                          sax.ReadText(AttributeToken::tgtFrame)};
    const std::u16string_view id = sax.ReadText(AttributeToken::id);
    link.target = opc.FindTarget(id, RelationshipType::Hyperlink, TargetMode::External).value_or(u"");
    // An id decides alone: if it has no external target there is no link, even with an anchor.
    // Without an id the anchor is needed.
    if (id.empty() ? link.anchor.empty() : link.target.empty())
        return std::nullopt;
    return link;
}

std::u16string HyperlinkElement::Instruction() const
{
    const std::u16string place =
        target.empty() ? Switch(u"\\l", anchor) : QuoteTarget(target) + Switch(u"\\l", location);
    return place + Switch(u"\\o", tooltip) + Switch(u"\\t", frame);
}

LinkMarker HyperlinkElement::Marker(const LinkResolver& links) const
{
    // A hidden bookmark gives an empty text, so the words of the link stay plain.
    if (target.empty())
        return {HostMarkerKind::InternalLink, std::u16string(IsHiddenBookmarkName(anchor) ? u"" : anchor)};
    // A target that has a fragment keeps it. With the location "top", page.htm becomes
    // page.htm#top, but page.htm#end stays unchanged.
    const bool takesLocation = !location.empty() && target.find(u'#') == std::u16string::npos;
    return {HostMarkerKind::ExternalLink,
            links.ResolveLinkTarget(takesLocation ? (target + u'#').append(location) : target)};
}

LinkMarker MakeHyperlinkFromField(std::u16string_view instruction, const LinkResolver& links)
{
    // Each call moves the view on, so the target must be taken before the switch. For \l "top"
    // alone the target is empty, as an argument cannot start with a backslash, and the link
    // becomes internal.
    const std::u16string target = TakeUnescapedArgument(instruction);
    const std::u16string location = TakeSwitch(instruction) == u'l' ? TakeUnescapedArgument(instruction) : u"";
    if (target.empty())
        return {HostMarkerKind::InternalLink, location};
    return {HostMarkerKind::ExternalLink,
            links.ResolveLinkTarget(location.empty() ? target : target + u'#' + location)};
}

}  // namespace kvdocx
