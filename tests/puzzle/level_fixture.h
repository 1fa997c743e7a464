#pragma once

#include "drive/ui_search.h"
#include "engine/render/camera.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/board/brox_screw.h"
#include "puzzle/boosters/booster.h"
#include "support/journey.h"

namespace game {

/// Plays a campaign level, by taps.
class LevelTest : public JourneyTest {
protected:
    /// An ordinary level with every booster unlocked, and no popups of its own.
    static constexpr int kPlainLevel = 19;

    static BroxController& Board() { return *BroxController::Instance(); }
    double TimeLeft() { return Do("state")["timeLeft"].Double(); }

    /// Until the booster bar has slid in.
    void Play(int displayedLevel = kPlainLevel) {
        StartInLobby(displayedLevel);
        Manager().StartCurrentLevel();
        Wait(0.6);
    }

    /// From the lose screen, until the level runs again.
    void ReviveByVideo() {
        Tap("btnReviveReward");
        WaitUntil([] { return State() == GameState::IN_GAME; });
    }

    void TapAt(Vec3 worldPoint) { Game().Tap(Camera::Main()->WorldToScreen(worldPoint)); }
    void TapSolution(size_t step) { TapAt(Board().solution.at(step)->object.Position()); }
    void TapBooster(Booster booster) { Tap(EnumName(booster) + "/btnBooster"); }

    /// Taps the button, and the same spot again on every other frame for a second.
    void TapForASecond(std::string_view button) {
        const Vec2 spot = Click(Game(), button).center;
        for (int i = 0; i < 30; ++i) Game().Tap(spot);
    }
};

} // namespace game
