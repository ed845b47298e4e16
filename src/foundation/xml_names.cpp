/*
 * Looks up local names in hash tables that are filled at compile time, and keeps track of what
 * each namespace prefix means at the current depth of a document. A start tag goes to Open before
 * its names are resolved, because its own attributes may declare the prefixes it uses. Each Open
 * needs one Close, which puts back the bindings that the tag had replaced.
 */
#include "foundation/xml_names.h"

namespace kvdocx {
namespace {

// An open-addressed hash table over a vocabulary, built by the compiler.
template <Vocabulary Token>
class TokenIndex {
public:
    constexpr TokenIndex()
    {
        // Value-initialized slots would read as token 0, so they must be marked empty before the
        // first SlotOf.
        slots_.fill(Empty);
        for (size_t token = 0; token < NamesOf(Token{}).size(); ++token)
            slots_[SlotOf(NamesOf(Token{})[token])] = static_cast<Token>(token);
    }

    std::optional<Token> Find(std::string_view name) const
    {
        const Token token = slots_[SlotOf(name)];
        return token == Empty ? std::nullopt : std::optional(token);
    }

private:
    static constexpr Token Empty{-1};
    static constexpr size_t SlotCount = 2048;
    static constexpr size_t HashMultiplier = 31;
    // At least one slot stays empty, which is what ends the search for a name that is not in the
    // table.
    static_assert(NamesOf(Token{}).size() < SlotCount);

    constexpr size_t SlotOf(std::string_view name) const
    {
        // For "val" the sum is (118 * 31 + 97) * 31 + 108 = 116513, which gives slot 1825. If
        // another name is there, the search goes on to 1826 and so on, and from 2047 back to 0.
        size_t slot = 0;
        for (const char c : name)
            slot = slot * HashMultiplier + static_cast<uint8_t>(c);
        while (slots_[slot % SlotCount] != Empty && NameOf(slots_[slot % SlotCount]) != name)
            ++slot;
        return slot % SlotCount;
    }

    std::array<Token, SlotCount> slots_{};
};

constexpr TokenIndex<ElementToken> ElementIndex;
constexpr TokenIndex<AttributeToken> AttributeIndex;

constexpr std::string_view DefaultDeclaration = "xmlns";
constexpr std::string_view PrefixDeclaration = "xmlns:";

}  // namespace

ElementToken FindElementToken(std::string_view localName)
{
    return ElementIndex.Find(localName).value_or(UnknownElement);
}

std::optional<AttributeToken> FindAttributeToken(std::string_view localName)
{
    return AttributeIndex.Find(localName);
}

// With "xmlns" bound to an unknown namespace, an attribute such as xmlns:w resolves and can be
// skipped, where an undeclared prefix would give nothing.
NamespaceScope::NamespaceScope()
    : prefixes_{{"xml", NamespaceId::Xml}, {"xmlns", UnknownNamespace}}, latest_(prefixes_.begin())
{
}

void NamespaceScope::Open(const char** attributes)
{
    ++depth_;
    for (; attributes[0]; attributes += 2) {
        // One character rules out most names before any string is compared.
        if (attributes[0][0] != DefaultDeclaration.front())
            continue;
        const std::string_view name = attributes[0];
        if (name == DefaultDeclaration)
            Declare(default_, attributes[1]);
        else if (name.starts_with(PrefixDeclaration))
            Declare(prefixes_[std::string(name.substr(PrefixDeclaration.size()))], attributes[1]);
    }
}

void NamespaceScope::Declare(Binding& binding, std::string_view uri)
{
    // The pointer stays good because map nodes do not move when other prefixes are added. For a
    // new prefix the saved value is empty.
    hidden_.push_back({depth_, &binding, binding});
    binding = uri.empty() ? NoNamespace : FindValue<NamespaceId>(uri).value_or(UnknownNamespace);
}

void NamespaceScope::Close()
{
    // Runs from newest to oldest, so a binding changed twice in one tag ends with its oldest
    // value.
    for (; !hidden_.empty() && hidden_.back().depth == depth_; hidden_.pop_back())
        *hidden_.back().binding = hidden_.back().value;
    --depth_;
}

std::optional<NamespaceScope::Name> NamespaceScope::Resolve(std::string_view name, NamespaceId withoutPrefix)
{
    const auto colon = std::ranges::find(name, ':');
    if (colon == name.end())
        return Name{withoutPrefix, name};

    const std::string_view prefix(name.begin(), colon);
    if (latest_->first != prefix) {
        const auto found = prefixes_.find(prefix);
        if (found == prefixes_.end())
            return std::nullopt;
        latest_ = found;
    }
    // Close leaves the map entry of a prefix in place and only empties its value, so a prefix that
    // was found may still be undeclared here.
    if (!latest_->second)
        return std::nullopt;
    return Name{*latest_->second, name.substr(prefix.size() + 1)};
}

}  // namespace kvdocx
