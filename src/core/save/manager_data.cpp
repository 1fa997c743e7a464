/*
 * Wraps the reading and writing of a record's members in hooks that derived records may override,
 * and keeps the settings whose converters the JSON passes through.
 */
#include "core/save/manager_data.h"

#include <algorithm>

namespace game {

std::string ManagerData::ToJson() {
    InitJsonConverters();
    ActionDuringSerialition();
    Json json = Json::Object();
    WriteMembers(json);
    ActionAfterSerialition();
    return SaveLoadNewJson::SerializeObject(json, *jsonSerializerSettings);
}

void ManagerData::InitJsonConverters() {
    // A second call must not reset the copy, or converters added since would be lost.
    if (!jsonSerializerSettings) jsonSerializerSettings = SaveLoadNewJson::jsonSerializerSettings;
}

void ManagerData::AddConverter(std::shared_ptr<const JsonConverter> converter) {
    ManagerData::InitJsonConverters();
    auto& converters = jsonSerializerSettings->converters;
    // Compares pointers, so two instances of one converter class both stay.
    if (std::ranges::find(converters, converter) == converters.end())
        converters.push_back(std::move(converter));
}

void ManagerData::Fill(const Json& json) {
    ActionDuringDeserialition();
    ReadMembers(json);
    ActionAfterDeserialition();
}

} // namespace game
