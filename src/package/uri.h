// Drive paths, UNC paths, URIs and relative references, taken apart and put together again.
#pragma once

#include <optional>
#include <string>

namespace kvdocx {

enum class UriKind { DrivePath, UncPath, WithScheme, Relative };

// scheme://authority/path?query#fragment. A drive letter counts as a scheme, a server as an authority.
struct UriParts {
    UriKind kind = UriKind::Relative;
    std::u16string scheme;
    std::optional<std::u16string> authority;
    bool rooted = false;  // a slash comes before the path
    std::u16string path;
    std::u16string query;     // with its question mark
    std::u16string fragment;  // with its number sign

    // Such as a mail address.
    bool IsOpaque() const { return kind == UriKind::WithScheme && !authority && !rooted; }
    // A file URI whose path is a drive or UNC path.
    bool IsFileUriOfPath() const;
    // As the host wants it: whatever names a file, a file URI included, becomes a Windows path.
    std::u16string HostForm() const;
    bool HostFormIsPath() const { return kind == UriKind::DrivePath || kind == UriKind::UncPath || IsFileUriOfPath(); }
};

enum class UriUse {
    Link,
    File,       // without query and fragment
    Directory,  // as File; absolute, and ending in a slash
    DirectoryOfFile,
};

// Nothing when the text cannot serve.
std::optional<UriParts> SplitPathOrUri(std::u16string_view text, UriUse use);

// The length of the scheme that starts the text, without its colon; 0 for none.
size_t SchemeLength(std::u16string_view text);
// Resolves the segments "." and "..".
std::u16string NormalizePartName(std::u16string_view name);
// Escapes that form a well-formed UTF-8 character give that character; every other escape gives one code unit, and
// %00 stays as it is.
std::u16string PercentDecode(std::u16string_view text);

}  // namespace kvdocx
