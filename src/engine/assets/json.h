#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/content.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "platform/enum_names.h"

namespace engine {

/// A JSON value that remembers where it came from. Copies are cheap and independent, and objects keep
/// the order of their members. Looking up what is not there gives null, never an error.
///
/// Content is read strictly; a wrong value throws ContentError:
///
///     for (const Json& plate : Json::Load("levels/7.json")["plates"].Items()) {
///         plate["layer"].Int();   // "levels/7.json: plates[3].layer: expected an integer"
///         plate["mass"].Float(1); // may be left out, but must be a number if it is there
///     }
///
/// Saved records are read leniently; whatever is absent or wrong gives the default:
///
///     const int stars = Json::ParseRecord(text, "stats")["stars"].IntOr(0);
///
/// Writing:
///
///     Json::Object().Set("stars", 3).Set("days", Json::ArrayOf(days)).Dump();
class Json {
public:
    Json() = default; // null
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(size_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(const std::string& value);

    Json(const Json&) = default;
    Json(Json&&) = default;
    // Only for variables: `json["key"] = 1` would assign to a copy. Use Set.
    Json& operator=(const Json&) & = default;
    Json& operator=(Json&&) & = default;

    static Json Object();
    static Json Array();
    template <class Range>
    static Json ArrayOf(const Range& values) {
        Json array = Array();
        for (const auto& value : values) array.Add(Json(value));
        return array;
    }

    /// Reads a file of the content folder. Throws ContentError.
    static Json Load(std::string_view contentFile);
    /// Throws ContentError; `source` names the text in messages.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    static std::optional<Json> TryParse(std::string_view text);
    /// For saved text: null if it is empty, and null with a warning that names `key` if it is unreadable.
    static Json ParseRecord(std::string_view text, std::string_view key);

    /// On one line, or with `indent` spaces a level.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Has(std::string_view key) const;
    /// Elements or members; 0 for any other value.
    int Size() const;
    Json operator[](std::string_view key) const;
    Json operator[](int index) const;

    // Strict readers.
    bool Bool() const;
    int Int() const;
    int IntIn(int min, int max) const;
    int64_t Int64() const;
    float Float() const;
    double Double() const;
    std::string String() const;
    Vec2 AsVec2() const;   // [x, y]
    Color AsColor() const; // "RRGGBB" or "RRGGBBAA"
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;
    std::vector<int> Ints() const;
    std::vector<std::string> Strings() const;
    /// A NAMED_ENUM, by member name.
    template <class T>
    T Enum() const {
        return static_cast<T>(EnumValue(platform::EnumTable::Of<T>()));
    }

    // Strict readers for what may be left out.
    bool Bool(bool absent) const { return IsNull() ? absent : Bool(); }
    int Int(int absent) const { return IsNull() ? absent : Int(); }
    float Float(float absent) const { return IsNull() ? absent : Float(); }
    std::string String(std::string_view absent) const { return IsNull() ? std::string(absent) : String(); }
    std::vector<Json> OptionalItems() const;
    template <class T>
    T Enum(T absent) const {
        return IsNull() ? absent : Enum<T>();
    }

    /// Throws ContentError for this place; for rules beyond the type.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails on a member that is not one of these, which catches misspellings.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Lenient readers.
    bool BoolOr(bool fallback) const;
    int IntOr(int fallback) const;
    int64_t Int64Or(int64_t fallback) const;
    float FloatOr(float fallback) const;
    double DoubleOr(double fallback) const;
    std::string StringOr(std::string_view fallback) const;
    std::vector<Json> ItemsOrEmpty() const;
    std::vector<std::pair<std::string, Json>> MembersOrEmpty() const;

    /// Adds or replaces a member; a value that is no object becomes one.
    Json& Set(std::string_view key, const Json& value);
    /// Appends an element; a value that is no array becomes one.
    Json& Add(const Json& value);
    Json& Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    using Node = nlohmann::ordered_json;

    static Json Own(Node&& value, std::string place = {});
    const Node& Read() const;
    Node& Write();
    Json Child(const Node* child, std::string childPlace) const;
    int EnumValue(const platform::EnumTable& table) const;

    std::shared_ptr<Node> node; // shared with copies and children until one of them writes
    std::string place;
};

} // namespace engine
