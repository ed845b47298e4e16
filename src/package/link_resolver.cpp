#include "package/link_resolver.h"

#include "foundation/error.h"
#include "foundation/text.h"

namespace kvdocx {
namespace {

UriParts Merge(const UriParts& base, UriParts target)
{
    target.kind = base.kind;
    target.scheme = base.scheme;
    if (target.authority)
        return target;
    target.authority = base.authority;
    if (!target.rooted)
        target.path = NormalizePartName(u'/' + base.path + target.path).substr(1);
    target.rooted = true;
    return target;
}

// "." and ".." name the folder and the one above it, and so does any name of dots and spaces in a path, since Windows
// drops those at the end of a path. In a URI "%2E" is a dot as well (RFC 3986); in a path it is a name of its own.
bool NamesAFile(std::u16string_view name, bool inUri)
{
    const std::u16string read = inUri ? PercentDecode(name) : std::u16string(name);
    return read.find_first_not_of(u". ") != std::u16string::npos;
}

// Windows resolves ".." wherever a separator stands in a path, in what a URI would call its query or fragment too:
// "D:\Links\b.doc#\..\..\x" is "D:\x". So in a folder that is a path the query and fragment keep their separators
// escaped, and all of the link is one name in the folder. In a URI they are no part of the path (RFC 3986).
std::u16string EscapeSeparators(std::u16string_view text)
{
    return ReplaceAll(ReplaceAll(text, u'/', u"%2F"), u'\\', u"%5C");
}

// The folder takes the directory's form, but the file name is decoded as the target's kind asks: so a file URI's
// "a%20b.doc" becomes "a b.doc" in any folder that is a path, and a drive path's "100%25.doc" stays so even in a file
// URI's. Under a directory that stays a URI the name stays encoded, since "%23" decoded would start a fragment; there
// "..%2F" is a name and no step up (RFC 3986). Only what follows the last separator, decoded or not, goes into the
// folder, so "..%2F..%2Fa.doc" is "a.doc" and a link cannot lead out of it.
std::u16string Redirect(UriParts directory, const UriParts& target)
{
    const bool decodes = target.IsFileUriOfPath() && directory.HostFormIsPath();
    const std::u16string path = decodes ? PercentDecode(target.path) : target.path;
    const std::u16string fileName = path.substr(path.find_last_of(u"/\\") + 1);
    if (!NamesAFile(fileName, !directory.HostFormIsPath()))
        return directory.HostForm();
    directory.rooted = true;
    std::u16string tail = target.query + target.fragment;
    if (directory.HostFormIsPath())
        tail = EscapeSeparators(decodes ? PercentDecode(tail) : tail);
    return directory.HostForm() + fileName + tail;
}

}  // namespace

std::u16string LinkResolver::RecordDocumentBaseLocation(const ImportOptions& options, std::u16string_view hyperlinkBase)
{
    linkDirectory_ = SplitPathOrUri(options.linkDirectory, UriUse::Directory);
    base_ = SplitPathOrUri(options.documentDirectory, UriUse::Directory);
    if (!base_) {
        base_ = SplitPathOrUri(hyperlinkBase, UriUse::Directory);
        baseIsTheDocuments_ = base_.has_value();
    }
    if (!base_)
        base_ = SplitPathOrUri(options.documentUrl, UriUse::DirectoryOfFile);
    return base_ ? base_->HostForm() : std::u16string();
}

// Any number of links may name one huge target that resolves to little, so that no other limit would end the work.
void LinkResolver::CountTarget(size_t length) const
{
    constexpr size_t OrdinaryLength = 2048;
    constexpr uint64_t MostExcessLength = 32 << 20;
    excessLength_ += length - std::min(length, OrdinaryLength);
    if (excessLength_ > MostExcessLength)
        RaiseError(ResultCode::OutOfMemory);
}

std::u16string LinkResolver::ResolveLinkTarget(std::u16string_view target, UriUse use) const
{
    CountTarget(target.size());
    const auto parts = SplitPathOrUri(target, use);
    if (!parts)
        return {};
    if (parts->kind == UriKind::Relative) {
        if (!base_)
            return parts->HostForm();
        // A base that the document gives itself may name any folder, as an absolute link may.
        const UriParts merged = Merge(*base_, *parts);
        return linkDirectory_ && baseIsTheDocuments_ ? Redirect(*linkDirectory_, merged) : merged.HostForm();
    }
    return linkDirectory_ && !parts->IsOpaque() ? Redirect(*linkDirectory_, *parts) : parts->HostForm();
}

}  // namespace kvdocx
