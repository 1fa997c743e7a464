#include "platform/storage/settings.h"

#include <set>
#include <utility>

#include "platform/log.h"
#include "platform/storage/storage.h"
#include "platform/text_map.h"
#include "platform/web_address.h"

namespace platform {
namespace {

std::string ReadSetting(std::string_view name) {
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

} // namespace

std::string GetSetting(std::string_view name) {
    std::string value = ReadSetting(name);
    if (value.empty() || !name.ends_with("_url") || IsWebAddress(value)) return value;
    // Some are asked for often, so each is told once for each data folder (in the game, once a run). The
    // value itself may hold a key, so only the name is told.
    static std::set<std::pair<std::string, std::string>> reported;
    if (reported.emplace(DataFolder(), name).second) {
        LogError("The setting {} is not an http or https address with a host, and is ignored", name);
    }
    return {};
}

} // namespace platform
