/*
 * Reads the order of arenas once from its table and turns the stored count of wins into the next
 * level number, so that count is the only progress kept here.
 */
#include "modes/character/round/arena_list.h"

#include "core/prelude.h"
#include "core/util/saturate.h"
#include "engine/assets/json.h"
#include "platform/storage/preferences.h"

namespace game {

ArenaList ArenaList::Parse(const Json& file) {
    file.AllowOnly({"levels", "loopFrom"});
    ArenaList list;
    for (const Json& level : file["levels"].Items()) {
        if (level.Int() <= 0) level.Fail("is no level number");
        list.levels.push_back(level.Int());
    }
    if (list.levels.empty()) file["levels"].Fail("names no arena");
    list.loopFrom = file["loopFrom"].Int(0);
    if (list.loopFrom < 0 || list.loopFrom >= std::ssize(list.levels))
        file["loopFrom"].Fail("must be the place of one of the levels");
    return list;
}

const ArenaList& ArenaList::Get() {
    static const ArenaList list = Parse(Json::Load(kFile));
    return list;
}

int ArenaList::LevelAfter(int won) const {
    const int count = static_cast<int>(levels.size());
    if (won < count) return levels[std::max(won, 0)];
    // With five levels and `loopFrom` 2, wins 5, 6 and 7 give places 2, 3 and 4, and win 8 gives
    // place 2 again. Parse keeps `loopFrom` below the count, so the divisor is at least 1.
    return levels[loopFrom + (won - count) % (count - loopFrom)];
}

int ArenaList::Won() {
    return std::max(platform::Preferences::GetInt(kWonKey), 0);
}

void ArenaList::AddWin() {
    platform::Preferences::SetInt(kWonKey, SaturatingAdd(Won(), 1));
}

} // namespace game
