#pragma once

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/states/game_fsm.h"
#include "economy/lives/lives_helper.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace game {

/// Steers the level flow directly, reporting results in the boards' place.
class FlowTest : public GameTest {
protected:
    static GameManager& Manager() { return *GameManager::Instance(); }
    static GameState State() { return Manager().CurrentGameState(); }
    static void Report(LevelResult result) { LevelManager::Instance()->EndGame(result); }

    void StartAt(int displayedLevel) {
        Preferences::SetInt("DisplayStage", displayedLevel);
        Start();
    }

    void WaitForLevel() {
        WaitUntil([] { return Manager().CurrentLevelManager() != nullptr; });
    }

    /// From the lobby through every level of the stage.
    void WinStage(const std::function<void()>& beforeLastWin = {}) {
        Manager().StartCurrentLevel();
        while (Manager().LevelPassInStage() + 1 < std::ssize(Manager().CurrentStage().Levels)) {
            Report(LevelResult::Win);
            WaitUntil([] { return State() == GameState::IN_GAME; });
        }
        if (beforeLastWin) beforeLastWin();
        Report(LevelResult::Win);
    }

    /// The parameters of the events since the last call, by name; of two with one name, the later.
    Json TakeParams() {
        Json byName = Json::Object();
        for (const Json& event : Do("events")["events"].Items())
            byName.Set(event["name"].String(), event["params"]);
        return byName;
    }
};

} // namespace game
