// Sorted tables of names and their lookups. Each list is written once and gives both an enum and its names.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace kvdocx {

// Splits "auto_, margin_left" into "auto" and "margin-left": an underscore at the end escapes a keyword, and any
// other stands for a hyphen.
template <size_t Length>
struct Spelling {
    // Length counts the terminating zero of the literal, so the copy keeps it, and Split finds the
    // end of the last name by it.
    std::array<char, Length> text{};
    // It starts at 1 because a list has one name more than it has commas.
    size_t count = 1;

    constexpr explicit Spelling(const char (&list)[Length])
    {
        std::ranges::replace_copy(list, text.begin(), '_', '-');
        count += static_cast<size_t>(std::ranges::count(text, ','));
    }

    // Count is a template argument because the size of an array must be known at compile time;
    // KV_VOCABULARY passes the object's own count. The views point into text, so the object must
    // outlive them, which is why the macro keeps it in a constant of its own.
    template <size_t Count>
    constexpr std::array<std::string_view, Count> Split() const
    {
        std::array<std::string_view, Count> names;
        size_t start = 0;
        for (std::string_view& name : names) {
            size_t end = start;
            while (text[end] != ',' && text[end] != '\0')
                ++end;
            // A hyphen at the end is the former escape and is left out. In "auto_, margin_left"
            // the first name runs from 0 to 5 and loses one, giving "auto"; the second runs from 7
            // to 18 and keeps its 11 characters.
            name = {&text[start], end - start - (text[end - 1] == '-' ? 1 : 0)};
            // Turning macro arguments into a string reduces each run of blanks or line breaks to
            // one space, so lists may span lines, but each comma must have a blank or a line break
            // after it. After the last name, start lies past the terminator and is not read again.
            start = end + std::string_view(", ").size();
        }
        return names;
    }
};

// The parameter serves only to pick the overload for its enum. Templates find that overload
// through the enum's namespace, so a vocabulary may be declared after them. The assertion guards
// the binary search, which would miss names in an unsorted table.
#define KV_NAMES_OF(Enum, Table)                                                                                       \
    constexpr std::span<const std::string_view> NamesOf(Enum)                                                          \
    {                                                                                                                  \
        return Table;                                                                                                  \
    }                                                                                                                  \
    static_assert(std::ranges::is_sorted(Table))

// An enum whose enumerators are spelled as in XML.
#define KV_VOCABULARY(Enum, Table, ...)                                                                                \
    enum class Enum : int16_t { __VA_ARGS__ };                                                                         \
    inline constexpr Spelling Table##Spelling(#__VA_ARGS__);                                                           \
    inline constexpr auto Table = Table##Spelling.Split<Table##Spelling.count>();                                      \
    KV_NAMES_OF(Enum, Table)

// The comma belongs to the result, so the list expands straight into an enum body or an
// initialiser, where a trailing comma is allowed. The dots let an entry carry further columns that
// these two macros ignore.
#define KV_ENUMERATOR(enumerator, ...) enumerator,
#define KV_SPELLING(enumerator, spelling, ...) spelling,

// An enum from a macro that lists X(enumerator, "spelling").
#define KV_SPELLED_VOCABULARY(Enum, Table, List)                                                                       \
    enum class Enum : int16_t { List(KV_ENUMERATOR) };                                                                 \
    inline constexpr std::string_view Table[] = {List(KV_SPELLING)};                                                   \
    KV_NAMES_OF(Enum, Table)

template <typename Enum>
concept Vocabulary = requires(Enum value)
{
    NamesOf(value);
};

constexpr std::string_view NameOf(Vocabulary auto value)
{
    // The value must be one of the list's enumerators. A marker such as UnknownElement, which is
    // -1, would become a huge index, so it has to be sorted out before the call.
    return NamesOf(value)[static_cast<size_t>(value)];
}

// The index of the entry whose ASCII name equals the key, which may be UTF-8 or UTF-16.
template <typename Table, typename Projection = std::identity>
constexpr std::optional<size_t> FindSortedString(const auto& key, const Table& table, Projection name = {})
{
    // Comparing unit by unit lets a char table meet a char16_t key without converting either, as
    // ASCII characters have the same numbers in both.
    const auto less = [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    };
    const auto found = std::partition_point(std::begin(table), std::end(table),
                                            [&](const auto& entry) { return less(std::invoke(name, entry), key); });
    // The search stops at the first name not less than the key, which is either the key itself or
    // the place where it would stand. In BasicColourNames "gray" stops at its own entry, 4, while
    // "grey" stops at "lime", is less than it and so is absent.
    if (found == std::end(table) || less(key, std::invoke(name, *found)))
        return std::nullopt;
    return static_cast<size_t>(found - std::begin(table));
}

template <Vocabulary Enum>
constexpr std::optional<Enum> FindValue(const auto& text)
{
    // Enum{} only selects the table. The index found is the enumerator's value, because
    // enumerators count from 0 in the order of the names.
    const auto index = FindSortedString(text, NamesOf(Enum{}));
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

struct NamedValue {
    std::string_view name;
    uint32_t value;
};

constexpr bool IsSorted(std::span<const NamedValue> table)
{
    return std::ranges::is_sorted(table, {}, &NamedValue::name);
}

// Zero is a real value, as for "black" in the colour tables and "scrollBar" in the system's, so a
// missing name gives an empty optional instead. The table must satisfy IsSorted.
constexpr std::optional<uint32_t> FindNamedValue(std::u16string_view name, std::span<const NamedValue> table)
{
    const auto index = FindSortedString(name, table, &NamedValue::name);
    return index ? std::optional(table[*index].value) : std::nullopt;
}

}  // namespace kvdocx
