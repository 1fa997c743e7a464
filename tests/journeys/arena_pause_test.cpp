/*
 * Drives one arena round from the lobby into a pause, kills the hunted by direct calls, and
 * compares the win count before and after the resume.
 */
#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/round/arena_layout.h"
#include "modes/character/round/arena_list.h"
#include "modes/character/round/character_round.h"
#include "support/journey.h"

namespace game {
namespace {

using ArenaPauseJourney = JourneyTest;

// A result that comes while the game is paused waits for the resume, and is counted once all the same.
TEST_F(ArenaPauseJourney, ARoundWonWhilePausedCountsOneWinWhenItResumes) {
    StartInLobby(31);
    Tap("btnArena");
    WaitUntil([] { return CharacterRound::Instance() && State() == GameState::IN_GAME && !IsLoading(); });
    Tap("PauseButton");
    // The pause must hold before the deaths below, or the win could be decided in play.
    WaitUntil([] { return GameManager::Instance()->IsPause(); });
    CharacterArena& arena = CharacterRound::Instance()->Arena();
    for (const auto& figure : arena.Figures()) {
        if (figure.character && ArenaLayout::IsHunted(figure.character->GetRole()))
            figure.character->Die(&arena.Player());
    }
    // Gives a win decided too early time to show; checked at once, the zero would prove little.
    Wait(2);
    EXPECT_EQ(ArenaList::Won(), 0) << "nothing is decided while paused";
    Tap("UIPauseIngame/btnClose");
    WaitUntil([] { return LevelManager::Instance()->Result() == LevelResult::Win; });
    // The result is already Win here; the extra second lets a second count turn the 1 into 2.
    Wait(1);
    EXPECT_EQ(ArenaList::Won(), 1);
}

} // namespace
} // namespace game
