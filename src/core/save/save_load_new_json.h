#pragma once

#include <memory>
#include <vector>

#include "core/save/saved_values.h"

namespace game {

/// Changes a record's JSON on its way to the store and back.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;
    virtual Json ToStored(const Json& record) const = 0;
    virtual Json FromStored(const Json& stored) const = 0;
};

/// How a record is written and read: its converters run in order on the way out, in reverse on the way in.
struct JsonSettings {
    std::vector<std::shared_ptr<const JsonConverter>> converters;
};

/// Turns the saved managers' records into compact text and back.
class SaveLoadNewJson {
public:
    /// What every record's own settings start from.
    static inline const JsonSettings jsonSerializerSettings{};

    static std::string SerializeObject(Json data, const JsonSettings& settings);
    /// Text that cannot be read is logged and counts as null.
    static Json DeserializeObject(std::string_view text, const JsonSettings& settings);
    /// Stores the text as a preference, and returns it.
    static std::string Save(std::string_view keyName, const Json& data, const JsonSettings& settings);
    static Json Load(std::string_view keyName, const JsonSettings& settings);

    // For converters. The writer is the value being built.

    /// A number, a boolean or a text.
    static bool IsBasicType(const Json& value);
    static void WriteProperty(Json& writer, std::string_view name, const Json& value);
    /// A basic value becomes the member "value"; any other takes the writer's place.
    static void WriteProperty(Json& writer, const Json& value);

    template <class Range>
    static void WriteArray(Json& writer, const Range& array) {
        writer = Json::ArrayOf(array);
    }

    /// As the member "value": an object with a member for each entry, named by the key's text.
    template <class Map>
    static void WriteDictionary(Json& writer, const Map& dictionary) {
        Json entries = Json::Object();
        for (const auto& [key, value] : dictionary) WriteProperty(entries, fmt::to_string(key), value);
        WriteProperty(writer, "value", entries);
    }
};

} // namespace game
