/*
 * Turns the figures of an arena into a numbered list of rows and remembers which row is the
 * player's. Of gathers the figures and hands them to Rank, which sorts, moves a losing player down
 * and numbers the result. IngameRows then cuts a short excerpt from those finished rows.
 */
#include "modes/character/round/round_ranking.h"

#include <algorithm>

#include "economy/profile/profile_helper.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/character.h"

namespace game {

RoundRanking RoundRanking::Rank(std::vector<Entrant> entrants, bool playerLost) {
    std::ranges::stable_sort(entrants, [playerLost](const Entrant& a, const Entrant& b) {
        if (a.scale != b.scale) return a.scale > b.scale;
        return playerLost ? b.isPlayer && !a.isPlayer : a.isPlayer && !b.isPlayer;
    });
    if (playerLost) {
        const auto player = std::ranges::find_if(entrants, &Entrant::isPlayer);
        // The reverse search finds the last living rival, and base() points one past it, which is
        // where the rotation ends. With a losing player of size 5, then A 4 alive, B 3 dead, C 2
        // alive and D 1 dead, the order becomes A, B, C, player, D.
        const auto lastStanding = std::ranges::find_if(
            entrants.rbegin(), entrants.rend(), [](const Entrant& e) { return e.isAlive && !e.isPlayer; });
        if (player != entrants.end() && lastStanding != entrants.rend() && lastStanding.base() > player + 1)
            std::rotate(player, player + 1, lastStanding.base());
    }
    RoundRanking ranking;
    for (const Entrant& entrant : entrants) {
        // Taken before the push, so it is a zero-based index, one less than the rank.
        if (entrant.isPlayer) ranking.player = static_cast<int>(ranking.rows.size());
        ranking.rows.push_back({.Rank = static_cast<int>(ranking.rows.size()) + 1,
                                .Scale = entrant.scale,
                                .Name = entrant.name});
    }
    return ranking;
}

RoundRanking RoundRanking::Of(const CharacterArena& arena, bool playerLost) {
    std::vector<Entrant> entrants;
    for (const auto& figure : arena.Figures()) {
        const Character* character = figure.character.Get();
        if (!character) continue;
        entrants.push_back({NameUtil::GetName(*character), character->ScaleRatio(), character->IsPlayer(),
                            character->IsAlive()});
    }
    return Rank(std::move(entrants), playerLost);
}

std::vector<InfoElementLeaderboard> RoundRanking::IngameRows(int leaders) const {
    const int count = static_cast<int>(rows.size());
    std::vector<InfoElementLeaderboard> shown(rows.begin(), rows.begin() + std::clamp(leaders, 0, count));
    // With 3 leaders, a player at index 5 adds rank 6, while one at index 1 adds rank 4.
    if (player >= leaders) {
        shown.push_back(rows[player]);
    } else if (leaders < count) {
        shown.push_back(rows[leaders]);
    }
    return shown;
}

} // namespace game
