/*
 * Passes a record's JSON through its converters on the way to compact text, and back through them
 * from text; Save and Load do the same with a preference as the store.
 */
#include "core/save/save_load_new_json.h"

namespace game {

std::string SaveLoadNewJson::SerializeObject(Json data, const JsonSettings& settings) {
    for (const auto& converter : settings.converters) data = converter->ToStored(data);
    return data.Dump();
}

Json SaveLoadNewJson::DeserializeObject(std::string_view text, const JsonSettings& settings) {
    Json data = Json::ParseRecord(text, "of a manager");
    // The last change made is the first undone: text written as B(A(data)) goes through B and then
    // A. Unreadable text arrives here as null, so FromStored can be given a null.
    for (auto it = settings.converters.rbegin(); it != settings.converters.rend(); ++it)
        data = (*it)->FromStored(data);
    return data;
}

std::string SaveLoadNewJson::Save(std::string_view keyName, const Json& data, const JsonSettings& settings) {
    std::string text = SerializeObject(data, settings);
    Preferences::SetString(keyName, text);
    return text;
}

Json SaveLoadNewJson::Load(std::string_view keyName, const JsonSettings& settings) {
    return DeserializeObject(Preferences::GetString(keyName), settings);
}

bool SaveLoadNewJson::IsBasicType(const Json& value) {
    return value.IsNumber() || value.IsBool() || value.IsString();
}

void SaveLoadNewJson::WriteProperty(Json& writer, std::string_view name, const Json& value) {
    writer.Set(name, value);
}

void SaveLoadNewJson::WriteProperty(Json& writer, const Json& value) {
    if (IsBasicType(value)) {
        WriteProperty(writer, "value", value);
    } else {
        // Members already written are lost here. Null, arrays and objects come this way, while 5
        // becomes {"value": 5}.
        writer = value;
    }
}

} // namespace game
