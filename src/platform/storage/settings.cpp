#include "platform/storage/settings.h"

#include "platform/log.h"
#include "platform/storage/storage.h"
#include "platform/text_map.h"

namespace platform {

std::string GetSetting(std::string_view name) {
    const std::optional<std::string> text = ReadDataFile("settings.json");
    if (!text) return {};
    const std::optional<TextMap> settings = ParseTextMap(*text);
    if (!settings) {
        LogError("{} is not a JSON object of texts", DataPath("settings.json"));
        return {};
    }
    const auto found = settings->find(name);
    return found == settings->end() ? std::string() : found->second;
}

} // namespace platform
