/*
 * Loads the table of tips once and deals them out in turn, with a separate position for the puzzle
 * and for the arena.
 */
#include "services/local/tips.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "engine/assets/json.h"

namespace game {
namespace {

std::vector<Tip> LoadTips() {
    const Json table = Json::Load("tables/tips.json");
    std::vector<Tip> tips;
    for (const Json& tip : table.Items()) {
        // An entry without a mode belongs to the puzzle.
        const std::string mode = tip["mode"].String("puzzle");
        if (mode != "puzzle" && mode != "arena") tip["mode"].Fail("is neither \"puzzle\" nor \"arena\"");
        tips.push_back(
            {Sprite(tip["picture"].String()), tip["title"].String(), tip["text"].String(), mode == "arena"});
    }
    // `NextTip` searches until it meets a tip of the wanted kind, so a kind without tips would
    // keep it looping for ever.
    for (const bool arena : {false, true}) {
        if (std::ranges::none_of(tips, [&](const Tip& tip) { return tip.forArena == arena; }))
            table.Fail(arena ? "there are no tips for the arena" : "there are no tips for the puzzle");
    }
    return tips;
}

} // namespace

bool IsArenaPlayed() {
    const GameManager* game = GameManager::Instance();
    return game && game->GameMode() == GameMode::Arena;
}

const Tip& NextTip() {
    static const std::vector<Tip> tips = LoadTips();
    // Where each kind of tip has got to.
    static size_t shown[2] = {0, 0};
    const bool arena = IsArenaPlayed();
    // With tips puzzle, arena, puzzle, the puzzle's position gives index 0, skips 1, gives 2 and
    // wraps round to 0. The arena's position is untouched meanwhile.
    size_t& next = shown[arena ? 1 : 0];
    while (tips[next % tips.size()].forArena != arena) ++next;
    return tips[next++ % tips.size()];
}

} // namespace game
