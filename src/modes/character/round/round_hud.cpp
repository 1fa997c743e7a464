/*
 * Builds a round's display on a canvas and then refreshes it on each update from the arena and the
 * timer. Build collects the hunted figures once, gives the kill counter one face for each, and
 * fills the clock and the board before it returns. From then on the clock goes out through the
 * event broker, while deaths and sizes are polled from the figures. The counter and the board are
 * touched only when what they show has changed.
 */
#include "modes/character/round/round_hud.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "engine/ui/rect.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/boosters/quest_timer.h"
#include "modes/character/character/character.h"
#include "modes/character/hud/kill_counter.h"
#include "modes/character/hud/ui_leader_board_ingame.h"
#include "modes/character/round/arena_layout.h"
#include "modes/character/round/round_ranking.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// Small under the level's title, within the level's bar.
constexpr Vec2 kKillCounterAt{0, -100};
constexpr float kKillCounterScale = 0.55f;

} // namespace

int MyIngameRow(const RoundRanking& ranking) {
    // The leaders' rows show the leading places; under them the player's row, or the next place.
    if (ranking.player < 0) return -1;
    return std::min(ranking.player, UiLeaderBoardIngame::kRows);
}

RoundHud& RoundHud::Build(Object& canvas, CharacterArena& arena, QuestTimer& timer, float roundSeconds) {
    RoundHud& hud = canvas.Add<RoundHud>();
    hud.arena = &arena;
    hud.timer = &timer;
    hud.roundSeconds = roundSeconds;
    std::vector<Color> faces;
    for (const auto& figure : arena.Figures()) {
        Character* character = figure.character.Get();
        if (!character || character->IsPlayer() || !ArenaLayout::IsHunted(character->GetRole())) continue;
        // Targets and faces grow together, so a target's index is also that of its face;
        // MarkTheFallen pairs them by it.
        hud.targets.emplace_back(character);
        faces.push_back(palette::kGold);
    }
    UIKillCounter& counter = AddChild<UIKillCounter>(canvas, "UIKillCounter")
                                 .Pin(Anchor::Top, kKillCounterAt)
                                 .Scaled(kKillCounterScale);
    counter.SetOpponents(faces);
    hud.killCounter = &counter;

    Object& boardRoot = AddChild(canvas, "UiLeaderBoardIngame").Stretch().object;
    boardRoot.SetActive(false);
    hud.board = &boardRoot.Add<UiLeaderBoardIngame>();
    hud.board->Show(true, false);
    // Needs the arena and the board set above, since it uses both without a check.
    hud.RankBySize();
    hud.ShowTime();
    return hud;
}

void RoundHud::OnUpdate() {
    ShowTime();
    MarkTheFallen();
    RankBySize();
}

void RoundHud::ShowTime() {
    if (!timer || !EventBroker::Instance()) return;
    // Once set it stays set, because a timer that is not running may equally be one yet to start
    // or one that has ended.
    hasBegun = hasBegun || timer->IsRunning();
    // Before the round begins its clock shows the whole time; after it ends, the time it ended at.
    EventBroker::Instance()->EmitUpdateLevelTimeLeft(hasBegun ? timer->TimeLeft() : roundSeconds);
}

void RoundHud::MarkTheFallen() {
    const auto& items = killCounter->Items();
    for (size_t i = 0; i < targets.size() && i < items.size(); ++i) {
        // A target whose character no longer exists counts as fallen.
        const bool alive = targets[i] && targets[i]->IsAlive();
        if (items[i]->IsAlive() != alive) items[i]->SetAlive(alive);
    }
}

void RoundHud::RankBySize() {
    std::vector<float> sizes;
    for (const auto& figure : arena->Figures())
        sizes.push_back(figure.character ? figure.character->ScaleRatio() : 0);
    // Sizes are compared exactly and in figure order, with 0 for a missing character, so one that
    // disappears also brings a new ranking: {1, 1.2} becoming {1, 0} differs.
    if (sizes == shownSizes) return;
    shownSizes = std::move(sizes);
    const RoundRanking ranking = RoundRanking::Of(*arena);
    board->SetLayout(ranking.IngameRows(UiLeaderBoardIngame::kRows), MyIngameRow(ranking));
}

} // namespace game
