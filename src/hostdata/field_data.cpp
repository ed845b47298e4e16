/*
 * Converts the text of a field instruction into a list of NUL-terminated items. FieldDataBuilder
 * consumes the instruction from the front and appends to the result, keeping one switch open to
 * which the following tokens are added as arguments. A switch gets its NUL only when the next one
 * begins or the instruction ends. A builder is good for one Build, which moves the result out.
 */
#include "hostdata/field_data.h"

#include "foundation/text.h"

namespace kvdocx {
namespace {

constexpr char16_t Backslash = u'\\';
constexpr char16_t Quote = u'"';

// A NUL inside a token would end its item early; of the control codes only the tab is kept.
std::u16string WithoutControlCodes(std::u16string_view text)
{
    std::u16string result(text);
    std::erase_if(result, [](char16_t c) { return c < u' ' && c != u'\t'; });
    return result;
}

class FieldDataBuilder {
public:
    FieldDataBuilder(FieldType type, std::u16string_view instruction) : rest_(instruction), data_(KeywordOf(type))
    {
        data_ += u'\0';
    }

    std::u16string Build()
    {
        const auto skipBlanks = [this] { TakeWhile(rest_, [](char16_t c) { return c <= u' '; }); };
        // A lone backslash at the end is ignored. Stopping there also guarantees ReadSwitch the
        // second character that it looks at.
        for (skipBlanks(); !rest_.empty() && rest_ != u"\\"; skipBlanks()) {
            if (SkipPrefix(rest_, u"\""))
                AddToken(WithoutControlCodes(TakeUntil(rest_, Quote)), u"\"");
            else if (rest_.front() != Backslash || !ReadSwitch())
                ReadOrdinaryToken();
        }
        CloseSwitch();
        return std::move(data_);
    }

private:
    // False when the backslash starts a token instead.
    bool ReadSwitch()
    {
        const char16_t name = rest_[1];
        const bool needsArgument = name == u'#' || name == u'*' || name == u'@';
        if (!needsArgument && name != u'!' && !IsAsciiLetter(name)) {
            // After a switch, the backslash before such a character is dropped and the rest
            // becomes an argument. Without an open switch it stays in the token.
            if (openSwitch_ != 0 && name != Quote && name != Backslash)
                rest_.remove_prefix(1);
            return false;
        }

        CloseSwitch();
        openSwitch_ = name;
        // Remembers where the switch starts, so that CloseSwitch can cut it off again if no
        // argument follows.
        if (needsArgument)
            switchWithoutArgument_ = data_.size();
        // The backslash and one character, or two letters.
        const size_t length = IsAsciiLetter(name) && rest_.size() > 2 && IsAsciiLetter(rest_[2]) ? 3 : 2;
        data_ += rest_.substr(0, length);
        rest_.remove_prefix(length);
        return true;
    }

    void CloseSwitch()
    {
        if (switchWithoutArgument_)
            data_.resize(*switchWithoutArgument_);
        else if (openSwitch_ != 0)
            data_ += u'\0';
        switchWithoutArgument_.reset();
    }

    void ReadOrdinaryToken()
    {
        size_t length = 0;
        for (; length < rest_.size() && rest_[length] != u' '; ++length) {
            if (rest_[length] != Backslash)
                continue;
            // An escaped backslash or quote stays in the token with its backslash. Any other
            // backslash after the first character ends it: ab\h gives the token ab and leaves \h.
            if (length + 1 < rest_.size() && (rest_[length + 1] == Backslash || rest_[length + 1] == Quote))
                ++length;
            else if (length != 0)
                break;
        }
        if (const std::u16string token = WithoutControlCodes(rest_.substr(0, length)); !token.empty())
            AddToken(token, u"");
        rest_.remove_prefix(length);
    }

    // An argument joins its switch after a blank, and a token before the first switch is an item
    // of its own. "Mark \* mergeformat \h" becomes the items "Mark", "\* MERGEFORMAT" and "\h".
    void AddToken(const std::u16string& token, const std::u16string& quote)
    {
        switchWithoutArgument_.reset();
        const std::u16string item = quote + (openSwitch_ == u'*' ? NormalizeFormatSwitchName(token) : token) + quote;
        data_ += openSwitch_ != 0 ? u' ' + item : item + u'\0';
    }

    std::u16string_view rest_;
    std::u16string data_;
    char16_t openSwitch_ = 0;
    std::optional<size_t> switchWithoutArgument_;  // where it starts; it is dropped unless one comes
};

}  // namespace

std::u16string BuildFieldData(FieldType type, std::u16string_view instruction)
{
    return FieldDataBuilder(type, instruction).Build();
}

// %22 is the percent-encoded quote, so a"b becomes "a%22b" with its outer quotes.
std::u16string QuoteTarget(std::u16string_view target)
{
    return Quote + ReplaceAll(target, Quote, u"%22") + Quote;
}

// Plain text has no such encoding, so an apostrophe takes the quote's place.
std::u16string QuoteArgument(std::u16string_view text)
{
    return Quote + ReplaceAll(text, Quote, u"'") + Quote;
}

}  // namespace kvdocx
