/*
 * Makes one random change to an XML text held in a string. The constructor scans the text for its
 * elements and keeps them as views into that string. Mutate then picks one kind of change, while
 * Graft brings in an element from a donor text. Changes to a picked element end in Replace, which
 * finds the place from the view's address, so the new text must be built beforehand and the views
 * are stale afterwards.
 */
#include "xml_mutator.h"

#include "foundation/vocabulary/names.h"
#include "support/binary.h"

namespace kvdocx::fuzz {
namespace {

// clang-format off
constexpr std::string_view EdgeValues[] = {
    "", "0", "1", "2", "3", "8", "9", "-1", "63", "64", "255", "256", "1440", "-1440", "5000", "32767", "32768",
    "-32768", "65535", "65536", "2147483647", "-2147483648", "4294967295", "99999999999999999999", "1e30pt", "50%",
    "0,0", "2147483647,-2147483648", "restart", "continue", "begin", "separate", "end", "page", "auto", "pct"};
// Special characters are written as references, so that inserting one as text does not break the
// markup.
constexpr std::string_view EdgeTexts[] = {
    " ", "&#9;", "&#10;", "&#13;", "&quot;", "\\", "&#xA0;", "&#x5D0;", "&#x4E2D;", "&#xF0B7;", "&#xFFFC;", "&#x1F600;"};
// clang-format on

std::vector<XmlElement> FindElements(std::string_view xml)
{
    std::vector<XmlElement> open;
    std::vector<XmlElement> closed;
    // Keeps a stack of open elements; an end tag closes the innermost one, whatever its name. The
    // bottom of the stack is never closed, which leaves out the root. In <a><b/><c>x</c></a>, b
    // and c are returned and a is not. Children come before their parents.
    for (size_t start = xml.find('<'), end; (end = xml.find('>', start)) != xml.npos; start = xml.find('<', end)) {
        const std::string_view tag = xml.substr(start, end + 1 - start);
        if (tag[1] == '?' || tag[1] == '!')
            continue;
        if (tag[1] != '/')
            open.push_back({tag.substr(1, tag.find_first_of(" />") - 1), open.empty() ? "" : open.back().name, tag});
        if (open.size() > 1 && (tag[1] == '/' || tag.ends_with("/>"))) {
            open.back().whole = {open.back().startTag.begin(), tag.end()};
            closed.push_back(open.back());
            open.pop_back();
        }
    }
    return closed;
}

std::vector<std::string_view> ValuesIn(std::string_view tag)
{
    constexpr std::string_view Quotes = "'\"";
    std::vector<std::string_view> values;
    for (size_t start = tag.find_first_of(Quotes); start != tag.npos;) {
        // A value ends at the quote that opened it, so "it's" in double quotes is one value.
        const size_t end = tag.find(tag[start], start + 1);
        if (end == tag.npos)
            break;
        values.push_back(tag.substr(start + 1, end - start - 1));
        start = tag.find_first_of(Quotes, end + 1);
    }
    return values;
}

// With its colon.
std::string PrefixOf(std::string_view name)
{
    // Without a colon, npos + 1 wraps to 0 and the prefix is empty; "w:p" gives "w:".
    return std::string(name.substr(0, name.find(':') + 1));
}

// libFuzzer's own mutations know the dictionary, and the texts that the filter compared with.
std::string MutatedBytes(std::string_view old)
{
    constexpr size_t Growth = 48;
    std::string bytes(old);
    // The mutation works in place and may grow the text, so the buffer needs the extra room first;
    // the next line cuts it to the size returned.
    bytes.resize(old.size() + Growth);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), old.size(), bytes.size()));
    return bytes;
}

std::string MutatedText(std::string_view old)
{
    std::string text = MutatedBytes(old);
    // As signed char, bytes from 0x80 up are negative and go out along with the control
    // characters. What is left is ASCII that can stand in a text or a quoted value.
    std::erase_if(text, [](signed char unit) { return unit < ' ' || std::strchr("<>&'\"", unit); });
    return text;
}

}  // namespace

XmlMutator::XmlMutator(std::string& xml, Random& random) : xml_(xml), random_(random), elements_(FindElements(xml)) {}

void XmlMutator::Mutate()
{
    // Values are where most of the decisions are.
    static constexpr void (XmlMutator::*Changes[])() = {
        &XmlMutator::Remove,      &XmlMutator::Remove,      &XmlMutator::Repeat,       &XmlMutator::Copy,
        &XmlMutator::Wrap,        &XmlMutator::AddElement,  &XmlMutator::AddAttribute, &XmlMutator::ChangeText,
        &XmlMutator::ChangeValue, &XmlMutator::ChangeValue, &XmlMutator::ChangeValue,  &XmlMutator::ChangeValue,
    };
    // With no element below the root there is nothing to pick from, and Pick needs at least one
    // choice.
    if (elements_.empty())
        xml_ = MutatedBytes(xml_);
    else
        (this->*random_.Pick(Changes))();
}

void XmlMutator::Graft(std::string_view donor)
{
    constexpr size_t Astray = 6;
    const std::vector<XmlElement> offered = FindElements(donor);
    if (offered.empty() || elements_.empty())
        return;
    const XmlElement graft = random_.Pick(offered);
    // Whatever can stand beside an element of the graft's name, or under its parent, can stand beside the graft.
    std::vector<XmlElement> places = elements_;
    std::erase_if(places,
                  [&](const XmlElement& at) { return at.parentName != graft.parentName && at.name != graft.name; });
    // The graft is copied into a string before the insertion, as the donor may be the very text
    // that changes; Copy passes it so.
    Insert(random_.Pick(places.empty() || random_.OneIn(Astray) ? elements_ : places), std::string(graft.whole));
}

void XmlMutator::Remove()
{
    Replace(random_.Pick(elements_).whole, "");
}

void XmlMutator::Repeat()
{
    constexpr size_t Counts[] = {1, 1, 1, 2, 3, 16, 70, 260};
    const XmlElement element = random_.Pick(elements_);
    Insert(element, test::Repeated(element.whole, random_.Pick(Counts)));
}

void XmlMutator::Copy()
{
    Graft(xml_);
}

void XmlMutator::Wrap()
{
    const std::string name(random_.Pick(elements_).name);
    const std::string_view content = random_.Pick(elements_).whole;
    // Name and content are picked separately, so an element often ends up inside one of another
    // kind.
    Replace(content, "<" + name + ">" + std::string(content) + "</" + name + ">");
}

void XmlMutator::AddElement()
{
    const XmlElement beside = random_.Pick(elements_);
    const std::string prefix = PrefixOf(beside.name);
    const std::string value = random_.OneIn(2) ? "" : " " + prefix + "val='" + NewValue("") + "'";
    Insert(beside, "<" + prefix + std::string(random_.Pick(ElementNames)) + value + "/>");
}

void XmlMutator::AddAttribute()
{
    const std::string_view element = random_.Pick(elements_).name;
    const std::string name = (element.starts_with("w:") ? "w:" : "") + std::string(random_.Pick(AttributeNames));
    // Only the name in the start tag is replaced, by itself and the attribute, so the other
    // attributes stay behind it.
    Replace(element, std::string(element) + " " + name + "='" + NewValue("") + "'");
}

void XmlMutator::ChangeValue()
{
    std::vector<std::string_view> values;
    // The root is not among the elements, so the namespace declarations it holds are left alone.
    for (const XmlElement& element : elements_)
        std::ranges::copy(ValuesIn(element.startTag), std::back_inserter(values));
    if (values.empty())
        return;
    constexpr size_t Borrowed = 5;
    const std::string_view value = random_.Pick(values);
    Replace(value, random_.OneIn(Borrowed) ? std::string(random_.Pick(values)) : NewValue(value));
}

void XmlMutator::ChangeText()
{
    // Enough to overfill a text block.
    constexpr size_t LongTextChances = 40, LongText = 33000;
    std::vector<std::string_view> texts;
    for (const XmlElement& element : elements_) {
        // What follows the start tag directly. An empty-element tag leaves nothing here, and text
        // after a child element is not considered.
        const std::string_view rest = element.whole.substr(element.startTag.size());
        if (!rest.empty() && rest[0] != '<')
            texts.push_back(rest.substr(0, rest.find('<')));
    }
    if (texts.empty())
        return;
    const std::string_view text = random_.Pick(texts);
    if (random_.OneIn(LongTextChances))
        Replace(text, std::string(LongText - random_.Below(LongText / 2), 'x'));
    else if (random_.OneIn(2))
        Replace(text.substr(random_.Below(text.size()), 0), std::string(random_.Pick(EdgeTexts)));
    else
        Replace(text, MutatedText(text));
}

void XmlMutator::Insert(const XmlElement& beside, const std::string& xml)
{
    Replace(beside.whole.substr(random_.OneIn(2) ? 0 : beside.whole.size(), 0), xml);
}

void XmlMutator::Replace(std::string_view piece, const std::string& replacement)
{
    xml_.replace(piece.data() - xml_.data(), piece.size(), replacement);
}

std::string XmlMutator::NewValue(std::string_view old)
{
    if (random_.OneIn(2))
        return MutatedText(random_.OneIn(2) ? old : "");
    // In a value such as "width:10pt;height:5pt", only one of the numbers.
    constexpr std::string_view Digits = "0123456789";
    const std::string edge(random_.Pick(EdgeValues));
    // In "width:10pt;height:5pt", a search from position 7 hits the 0 of 10, and the start moves
    // back to 6 so that the whole number is replaced. From 8 to 18 it finds the 5. Later positions
    // find no digit, and the edge value replaces everything.
    const size_t digit = old.find_first_of(Digits, random_.Below(old.size() + 1));
    if (digit == old.npos)
        return edge;
    const size_t start = old.find_last_not_of(Digits, digit) + 1;
    return std::string(old).replace(start, old.find_first_not_of(Digits, digit) - start, edge);
}

}  // namespace kvdocx::fuzz
