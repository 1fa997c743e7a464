#include "core/save/manager_data.h"

#include <algorithm>

namespace game {

std::string ManagerData::ToJson() {
    ActionDuringSerialition();
    Json json = Json::Object();
    WriteMembers(json);
    for (const auto& converter : converters) json = converter->ToStored(json);
    ActionAfterSerialition();
    return json.Dump();
}

void ManagerData::AddConverter(std::shared_ptr<const JsonConverter> converter) {
    if (std::ranges::find(converters, converter) == converters.end())
        converters.push_back(std::move(converter));
}

Json ManagerData::Unconvert(std::string_view text) const {
    Json json = Json::ParseRecord(text, "of a manager");
    for (auto it = converters.rbegin(); it != converters.rend(); ++it) json = (*it)->FromStored(json);
    return json;
}

void ManagerData::Fill(const Json& json) {
    ActionDuringDeserialition();
    ReadMembers(json);
    ActionAfterDeserialition();
}

} // namespace game
