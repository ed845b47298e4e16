// From the names in a start tag to namespaces and tokens, without conversion or allocation.
#pragma once

#include "foundation/vocabulary/names.h"
#include "foundation/vocabulary/namespaces.h"

#include <map>
#include <string>
#include <vector>

namespace kvdocx {

ElementToken FindElementToken(std::string_view localName);
std::optional<AttributeToken> FindAttributeToken(std::string_view localName);

// The namespace declarations in force while a document is parsed.
class NamespaceScope {
public:
    struct Name {
        NamespaceId space;
        std::string_view local;
    };

    NamespaceScope();

    // Attributes are pairs of name and value, ended by null.
    void Open(const char** attributes);
    void Close();

    // Nothing when the prefix is not declared. An attribute without one belongs to its element's namespace.
    std::optional<Name> ResolveElement(std::string_view name) { return Resolve(name, *default_); }
    std::optional<Name> ResolveAttribute(std::string_view name, NamespaceId element) { return Resolve(name, element); }

private:
    using Binding = std::optional<NamespaceId>;
    using Bindings = std::map<std::string, Binding, std::less<>>;

    struct Hidden {
        size_t depth;
        Binding* binding;
        Binding value;
    };

    std::optional<Name> Resolve(std::string_view name, NamespaceId withoutPrefix);
    void Declare(Binding& binding, std::string_view uri);

    Bindings prefixes_;
    Bindings::const_iterator latest_;  // nearly every name has the prefix of the one before
    Binding default_ = NoNamespace;
    std::vector<Hidden> hidden_;
    size_t depth_ = 0;
};

}  // namespace kvdocx
