/*
 * Splits an enum's member list into names and values, in two vectors that share an index, and
 * searches them in order, so the first of several members with equal values gives the name.
 */
#include "platform/enum_names.h"

#include <algorithm>

namespace platform {

// The names are views into the list, which must outlive the table; NAMED_ENUM supplies a string
// literal.
EnumTable::EnumTable(std::string_view memberList) {
    int next = 0;
    while (!memberList.empty()) {
        std::string_view member = memberList.substr(0, memberList.find(','));
        memberList.remove_prefix(std::min(member.size() + 1, memberList.size()));
        member.remove_prefix(std::min(member.find_first_not_of(' '), member.size()));
        if (member.empty()) continue;

        // Numbering continues from an explicit value: "Sun, Rain = 4, Snow" gives 0, 4 and 5.
        if (const size_t equals = member.find('='); equals != member.npos) {
            next = std::stoi(std::string(member.substr(equals + 1)));
        }
        names.push_back(member.substr(0, member.find_first_of(" =")));
        values.push_back(next++);
    }
}

std::string EnumTable::Name(int value) const {
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? std::to_string(value) : std::string(names[found - values.begin()]);
}

std::optional<int> EnumTable::Value(std::string_view name) const {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? std::nullopt : std::optional(values[found - names.begin()]);
}

} // namespace platform
