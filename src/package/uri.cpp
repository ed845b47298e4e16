#include "package/uri.h"

#include "foundation/encodings.h"
#include "foundation/numbers.h"
#include "foundation/text.h"

#include <vector>

namespace kvdocx {
namespace {

constexpr std::u16string_view UncStart = u"\\\\";
constexpr size_t DriveLength = std::u16string_view(u"C:").size();
constexpr size_t EscapeDigits = 2;

bool StartsWithDrive(std::u16string_view text, std::u16string_view colons = u":")
{
    return text.size() >= DriveLength && IsAsciiLetter(text[0]) && colons.find(text[1]) != std::u16string_view::npos;
}

bool HasFileScheme(const UriParts& parts)
{
    return parts.kind == UriKind::WithScheme && ToLowerAscii(parts.scheme) == u"file";
}

std::u16string WithSlashes(std::u16string_view text)
{
    return ReplaceAll(text, u'\\', u"/");
}

// What follows "C:" and its separator, which may be missing.
std::u16string PathAfterDrive(std::u16string_view text)
{
    const std::u16string path = WithSlashes(text.substr(DriveLength));
    return path.substr(path.starts_with(u'/') ? 1 : 0);
}

// Cuts the text at the delimiter and returns the delimiter with what follows, unless nothing does.
std::u16string CutTail(std::u16string_view& text, char16_t delimiter)
{
    const std::u16string_view tail = text.substr(std::min(text.find(delimiter), text.size()));
    text.remove_suffix(tail.size());
    return std::u16string(tail.size() > 1 ? tail : u"");
}

void SplitHierarchy(std::u16string_view text, UriParts& parts)
{
    if (SkipPrefix(text, u"//"))
        parts.authority = TakeWhile(text, [](char16_t c) { return c != u'/'; });
    parts.rooted = SkipPrefix(text, u"/");
    parts.path = text;
}

void SplitUri(std::u16string_view text, UriParts& parts)
{
    parts.kind = UriKind::WithScheme;
    parts.scheme = TakeUntil(text, u':');
    parts.query = CutTail(text, u'?');
    SplitHierarchy(text, parts);
    if (!HasFileScheme(parts))
        return;
    // In a file URI "\" stands for "/", in an opaque one too; only a hierarchical one names a drive.
    if (parts.authority)
        ReplaceChar(*parts.authority, u'\\', u'/');
    const bool drive = !parts.IsOpaque() && StartsWithDrive(parts.path, u":|");
    parts.path = drive ? parts.path.substr(0, 1) + u":/" + PathAfterDrive(parts.path) : WithSlashes(parts.path);
}

// Without a scheme, "\" stands for "/" and a "?" starts the query, in drive and UNC paths too.
std::u16string CutQuery(std::u16string_view& text)
{
    return WithSlashes(CutTail(text, u'?'));
}

bool SplitMainPart(std::u16string_view text, UriParts& parts)
{
    if (StartsWithDrive(text)) {
        parts.kind = UriKind::DrivePath;
        parts.scheme = text.substr(0, 1);
        parts.rooted = true;
        parts.query = CutQuery(text);
        parts.path = PathAfterDrive(text);
    } else if (text.starts_with(UncStart)) {
        if (text == UncStart || text[UncStart.size()] == u'\\' || text[UncStart.size()] == u'?')
            return false;
        parts.kind = UriKind::UncPath;
        parts.query = CutQuery(text);
        SplitHierarchy(WithSlashes(text), parts);
    } else if (SchemeLength(text) != 0) {
        SplitUri(text, parts);
    } else {
        parts.query = CutQuery(text);
        SplitHierarchy(WithSlashes(text), parts);
    }
    return true;
}

// The bytes of a run of escapes such as "%C3%A9". A NUL would cut the text short for the host, so %00 ends the run and
// stays as it is.
std::vector<uint8_t> TakeEscapes(std::u16string_view& text)
{
    std::vector<uint8_t> bytes;
    while (text.starts_with(u'%')) {
        const uint32_t byte = ParseHexDigits(text.substr(1), EscapeDigits).value_or(0);
        if (byte == 0)
            break;
        bytes.push_back(static_cast<uint8_t>(byte));
        text.remove_prefix(1 + EscapeDigits);
    }
    return bytes;
}

}  // namespace

bool UriParts::IsFileUriOfPath() const
{
    return HasFileScheme(*this) && !IsOpaque() && (StartsWithDrive(path) || path.starts_with(u"//"));
}

std::u16string UriParts::HostForm() const
{
    if (IsFileUriOfPath())
        return ReplaceAll(PercentDecode(path + query + fragment), u'/', u"\\");

    std::u16string text = scheme.empty() ? scheme : scheme + u':';
    if (authority)
        text += u"//" + *authority;
    text += (rooted ? u"/" : u"") + path + query + fragment;
    if (kind == UriKind::DrivePath || kind == UriKind::UncPath)
        ReplaceChar(text, u'/', u'\\');
    return text;
}

std::optional<UriParts> SplitPathOrUri(std::u16string_view text, UriUse use)
{
    UriParts parts;
    const bool directory = use == UriUse::Directory || use == UriUse::DirectoryOfFile;
    // A folder may well be called C#.
    if (!directory || !(StartsWithDrive(text) || text.starts_with(UncStart)))
        parts.fragment = CutTail(text, u'#');
    if ((text.empty() && parts.fragment.empty()) || !SplitMainPart(text, parts))
        return std::nullopt;

    if (use != UriUse::Link)
        parts.query = parts.fragment = {};
    if (directory && (parts.kind == UriKind::Relative || parts.IsOpaque()))
        return std::nullopt;
    if (use == UriUse::DirectoryOfFile)
        parts.path.resize(parts.path.rfind(u'/') + 1);
    else if (use == UriUse::Directory && !parts.path.empty() && !parts.path.ends_with(u'/'))
        parts.path += u'/';
    return parts;
}

size_t SchemeLength(std::u16string_view text)
{
    const std::u16string_view scheme = TakeWhile(
        text, [](char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.'; });
    return !scheme.empty() && IsAsciiLetter(scheme.front()) && text.starts_with(u':') ? scheme.size() : 0;
}

std::u16string NormalizePartName(std::u16string_view name)
{
    const auto takeSegment = [&] { return TakeWhile(name, [](char16_t c) { return c != u'/'; }); };
    std::u16string result(takeSegment());
    std::vector<std::u16string_view> segments;
    while (SkipPrefix(name, u"/")) {
        const std::u16string_view segment = takeSegment();
        const bool goesUp = segment == u".." && !segments.empty() && segments.back() != u"..";
        if (goesUp)
            segments.pop_back();
        if (!goesUp && segment != u".")
            segments.push_back(segment);
        else if (name.empty())
            segments.emplace_back();
    }
    for (const std::u16string_view segment : segments)
        (result += u'/') += segment;
    return result;
}

// URIs escape the bytes of UTF-8 (RFC 3986); as RFC 3987 turns a URI into characters, a byte that is no part of a
// well-formed sequence stays what it always was here, the code unit of its value, so "caf%E9" is still "café".
std::u16string PercentDecode(std::u16string_view text)
{
    std::u16string result;
    while (!text.empty()) {
        const std::vector<uint8_t> escaped = TakeEscapes(text);
        if (escaped.empty()) {
            result += text.front();
            text.remove_prefix(1);
        }
        for (ByteView bytes(escaped); !bytes.empty();) {
            if (const auto character = TakeMultiByteCharacter(bytes)) {
                AppendUtf16(result, *character);
            } else {
                result += static_cast<char16_t>(bytes.front());
                bytes = bytes.subspan(1);
            }
        }
    }
    return result;
}

}  // namespace kvdocx
