/*
 * Draws the player's place in a level's ranking, fills ten rows and scrolls from the top towards
 * that place. The place is shared through Statistic, where PlayerStatTimeHelper looks it up to
 * tell the player from the rivals. Init therefore has to store it before the rows are filled.
 */
#include "economy/rankings/endgame_top_list.h"

#include "core/statistics/statistic.h"
#include "economy/rankings/simulated_rankings.h"
#include "screens/kit/kit.h"
#include "screens/kit/recycled_list.h"

namespace game {
namespace {

constexpr int kPlaces = 10;

} // namespace

void PlayerStatTime::Init(int rank) {
    using Rivals = PlayerStatTimeHelper;
    ItemTopChart::Init({.rank = rank,
                        .name = Rivals::GetPlayerName(rank),
                        .country = Rivals::GetFlag(rank),
                        .avatar = Rivals::GetAvatar(rank),
                        .isPlayer = Rivals::IsPlayer(rank)});
    // Replaces the 0 that the base Init has just written, as the entry carries no score.
    scoreText->SetText(fmt::format("{} seconds", Rivals::GetPlayerTime(rank)));
}

EndgameTopList::EndgameTopList() {
    Sized(960, 560);
    AddWell(this, "well").Stretch();
    scrollbar =
        AddChild<RecycledList>(
            this, "rows", RecycledList::Grid{.cell = {920, ItemTopChart::kRowHeight}, .spacing = {0, 20}},
            [](Rect& parent) -> Rect& { return AddChild<PlayerStatTime>(parent, "row").rect; },
            [](Object& row, int index) { row.Get<PlayerStatTime>()->Init(index + 1); })
            .Stretch({0, 6});
}

void EndgameTopList::Init() {
    // The upper bound is exclusive, so the place is 4 to 9.
    playerRank = Random::Shared().Range(4, 10);
    Statistic::SetField(Statistic::player_time_rank, playerRank);
    scrollbar->SetCount(kPlaces);
    StopAllRoutines();
    StartRoutine(IScroll(1));
}

Routine EndgameTopList::IScroll(float duration) {
    // Rank 5 gives 1 - 3/6 = 0.5, and ranks 8 and 9 give 0, the end of the list.
    const float target = Clamp01(1 - static_cast<float>(playerRank - 2) / 6);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) {
        scrollbar->SetValue(Lerp(1.0f, target, elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends without a step at the full duration, so the exact target is set here.
    scrollbar->SetValue(target);
}

} // namespace game
