/*
 * Gives each booster its icon, name and description. The texts come from one switch, in which a
 * gold kind shares the words of its plain one, while the icon is looked up by the enumerator's
 * position.
 */
#include "puzzle/boosters/booster_look.h"

#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"

namespace game {
namespace {

// Points at string literals, which last for the whole program, so a Wording can be returned and
// copied without owning its texts.
struct Wording {
    const char* name;
    const char* description;
};

Wording WordingOf(Booster booster) {
    using enum Booster;
    switch (booster) {
        case RemovePin:
        case RemovePin_Gold:
            return {"Unscrew", "Takes out any pin you choose."};
        case AddHole:
        case AddHole_Gold:
            return {"Add hole", "Opens the covered hole."};
        case Hint:
            return {"Hint", "Numbers the pins in a good order to move them."};
        case Undo:
        case Undo_Gold:
            return {"Undo", "Takes back your last move."};
        case Replay:
        case Replay_Gold:
            return {"Replay", "Starts the level again."};
        case Revive:
        case Revive_Gold:
            return {"Revive", "Play on from where you stopped."};
        case BreakOff:
        case BreakOff_Gold:
        case BreakOff_Brox:
            return {"Break off", "Smashes any plate you choose."};
        case AddHole_Brox:
            return {"Add hole", "Drills one more hole in the tray."};
        case AddBlock_Brox:
            return {"Add Ship", "Opens the next box right away."};
        case Daily_Swap:
            return {"Swap Screw", "Swaps screws into holes of their color."};
        case Daily_LightBulb:
            return {"Auto-match", "Helps you match colors for a while."};
    }
    // Each kind has a case above, so only a value outside the enumeration gets here. A new kind
    // without a case would end up with empty texts.
    return {"", ""};
}

} // namespace

Sprite BoosterIcon(Booster booster) {
    // The list must follow the order of the enumeration: RemovePin takes entry 0 and Hint entry 2.
    // A kind inserted in the middle shifts those after it.
    return PlayerDataManager::DataTexture().ListIconBoosters.at(static_cast<size_t>(booster));
}

std::string BoosterName(Booster booster) {
    return WordingOf(booster).name;
}

std::string BoosterDescription(Booster booster) {
    return WordingOf(booster).description;
}

} // namespace game
