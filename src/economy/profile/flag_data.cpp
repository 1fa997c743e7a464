#include "economy/profile/flag_data.h"

#include "core/player/player_data_manager.h"
#include "engine/assets/json.h"

namespace game {

std::string Flag::UpperCaseName() const {
    // The names use Latin-1 letters only. In UTF-8 the small accented ones follow the byte C3, and like
    // the plain ones they lie 0x20 above their capitals.
    std::string upper = name;
    unsigned char previous = 0;
    for (char& letter : upper) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool isSmall = previous == 0xC3 ? byte >= 0xA0 : byte >= 'a' && byte <= 'z';
        if (isSmall) letter = static_cast<char>(byte - 0x20);
        previous = byte;
    }
    return upper;
}

const FlagData& FlagData::Get() {
    static const FlagData data = [] {
        FlagData read;
        for (const Json& flag : Json::Load("tables/flags.json").Items())
            read.flags.push_back({flag["picture"].String(), flag["name"].String()});
        return read;
    }();
    return data;
}

const FlagData& PlayerDataManager::FlagData() {
    return FlagData::Get();
}

} // namespace game
