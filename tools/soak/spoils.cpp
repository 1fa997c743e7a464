/*
 * Derives bad stored values from sound ones. Each function takes one sound value and gives its
 * spoiled form, or nothing where its way does not fit that kind of value. Text that holds a JSON
 * object or array is rebuilt leaf by leaf, so its keys and nesting stay while its contents go bad.
 * AllSpoils hands out the table that pairs each function with a name.
 */
#include "soak/spoils.h"

#include <cfloat>
#include <climits>

#include "core/prelude.h"
#include "engine/assets/json.h"

namespace game::soak {
namespace {

using Spoiled = std::optional<PreferenceValue>;
using LeafChange = std::function<Json(const Json&)>;

Json ChangeLeaves(const Json& json, const LeafChange& change) {
    if (!json.IsObject() && !json.IsArray()) return change(json);
    Json changed = json.IsObject() ? Json::Object() : Json::Array();
    for (const auto& [key, member] : json.MembersOrEmpty()) changed.Set(key, ChangeLeaves(member, change));
    for (const Json& item : json.ItemsOrEmpty()) changed.Add(ChangeLeaves(item, change));
    return changed;
}

std::optional<Json> AsRecord(const PreferenceValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    const std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
    // A text such as "12" is valid JSON but no record, so Extreme deals with it apart.
    return json && (json->IsObject() || json->IsArray()) ? json : std::nullopt;
}

/// Puts the number in place of every number, and the date in place of every date. A text of unknown form is
/// taken for a date.
Spoiled Extreme(const PreferenceValue& sound, int number, float real, DateTime date) {
    if (std::holds_alternative<int>(sound)) return number;
    if (std::holds_alternative<float>(sound)) return real;
    if (const std::optional<Json> record = AsRecord(sound)) {
        const auto change = [&](const Json& leaf) {
            if (leaf.IsNumber()) return leaf.IsInteger() ? Json(number) : Json(real);
            return DateTime::Parse(leaf.StringOr("")) ? Json(date.ToString()) : leaf;
        };
        return ChangeLeaves(*record, change).Dump();
    }
    // Only text that is no record gets here. Even "12.5" is replaced by the whole number, as
    // `real` is not used for bare text.
    const bool isNumber = Json::TryParse(std::get<std::string>(sound)).value_or(Json()).IsNumber();
    return isNumber ? std::to_string(number) : date.ToString();
}

Spoiled Garbage(const PreferenceValue& sound) {
    if (!std::holds_alternative<std::string>(sound)) return std::nullopt;
    // The object opened here is never closed, and the bytes FF and FE cannot occur in UTF-8.
    return "{\"\xFF\xFE<b>%s{0}[,;|_-99/99/99 \x01";
}

Spoiled WrongType(const PreferenceValue& sound) {
    return std::holds_alternative<std::string>(sound) ? Spoiled(7) : Spoiled("seven");
}

Spoiled WrongMembers(const PreferenceValue& sound) {
    const std::optional<Json> record = AsRecord(sound);
    if (!record) return std::nullopt;
    // {"a":1,"b":["x"]} becomes {"a":"seven","b":[7]}; true, false and null turn into "seven" too.
    return ChangeLeaves(*record, [](const Json& leaf) { return leaf.IsString() ? Json(7) : Json("seven"); })
        .Dump();
}

// The least float is -FLT_MAX, since FLT_MIN is the smallest positive one.
constexpr Spoil kSpoils[] = {
    {"garbage", Garbage},
    {"wrong type", WrongType},
    {"wrong members", WrongMembers},
    {"greatest",
     [](const PreferenceValue& sound) { return Extreme(sound, INT_MAX, FLT_MAX, DateTime::Max()); }},
    {"least",
     [](const PreferenceValue& sound) { return Extreme(sound, INT_MIN, -FLT_MAX, DateTime::Min()); }},
};

} // namespace

std::span<const Spoil> AllSpoils() {
    return kSpoils;
}

} // namespace game::soak
