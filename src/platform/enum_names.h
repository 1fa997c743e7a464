#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` whose members know their names:
///
///     NAMED_ENUM(Weather, Sun, Rain = 4, Snow);
///     EnumName(Weather::Snow) == "Snow"      ParseEnum<Weather>("Rain") == Weather::Rain
///
/// Explicit values must be decimal literals.
#define NAMED_ENUM(Type, ...)                         \
    enum class Type;                                  \
    constexpr std::string_view EnumMemberList(Type) { \
        return #__VA_ARGS__;                          \
    }                                                 \
    enum class Type { __VA_ARGS__ }

namespace platform {

/// The members of one NAMED_ENUM, in the order declared.
class EnumTable {
public:
    explicit EnumTable(std::string_view memberList);

    template <class Enum>
    static const EnumTable& Of() {
        static const EnumTable table(EnumMemberList(Enum{}));
        return table;
    }

    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;
    const std::vector<std::string_view>& Names() const { return names; }
    const std::vector<int>& Values() const { return values; }

private:
    std::vector<std::string_view> names;
    std::vector<int> values;
};

/// The member's name, or the number for a value that has none.
template <class Enum>
std::string EnumName(Enum value) {
    return EnumTable::Of<Enum>().Name(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<Enum>().Value(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int value : EnumTable::Of<Enum>().Values()) values.push_back(static_cast<Enum>(value));
    return values;
}

} // namespace platform
