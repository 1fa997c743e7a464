/*
 * Runs the lobby's race button, which is open to enter, in a race, or waiting for the next one.
 * `Init` works out the state from the saved times; `OnUpdate` then counts `second` up and calls
 * `Init` again when the race or the wait is over. `opensItself` is a request that `Init` leaves
 * for `OnUpdate`, which carries it out once the lobby is clear.
 */
#include "economy/race/btn_race.h"

#include <climits>

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/race/level_race.h"
#include "screens/base/ui_canvas_popup.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

// Leaves out leading units that are zero: 3725 gives "1h 2m 5s", 125 gives "2m 5s" and 45 gives
// "45s". Hours are not turned into days, so 90000 gives "25h 0m 0s".
std::string TimeText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    if (hours != 0) return fmt::format("{}h {}m {}s", hours, minutes, seconds % 60);
    if (minutes != 0) return fmt::format("{}m {}s", minutes, seconds % 60);
    return fmt::format("{}s", seconds);
}

/// The lobby is also refreshed while it is hidden, and when a level is about to start by itself.
bool MayOpenItself() {
    return Screens().UiMainLobby.IsActive() && !GameManager::Instance()->IsAutoStart();
}

} // namespace

BtnRace::BtnRace() : Placed("features/race", "Race") {
    enterObj = caption.object;
    // The three texts share the caption's parent, and `Init` shows exactly one of them at a time.
    Object& tag = *caption.object.Parent();
    const auto addTime = [](Object& parent, std::string name) -> Label& {
        return AddCaption(parent, std::move(name), "", 28, kWhite).SetShrinkToFit(16).Stretch({8, 0});
    };
    inRaceObj = AddChild(tag, "inRaceObj").Stretch().object;
    imgTimeProgress =
        AddChild<Box>(inRaceObj, "imgTimeProgress", palette::kConfirm.Darker(0.15f), Box::kRound);
    imgTimeProgress->Stretch(3);
    txtTime = addTime(*inRaceObj, "txtTime");
    waitObj = AddChild(tag, "waitObj").Stretch().object;
    txtTimeWaits = addTime(*waitObj, "txtTimeWaits");
    onClick.Add(this, &BtnRace::OnClickBtnRace);
}

void BtnRace::Init() {
    const bool isOffered = StageData::DisplayStage() >= LevelRace::LEVEL_BOUND;
    object.SetActive(isOffered);
    if (!isOffered) return;
    if (PlayerDataManager::IsFirstRace() && MayOpenItself()) opensItself = true;

    inRace = LevelRace::CheckParticipateInRace();
    if (inRace) {
        LevelRace::SetTimeSaveProgress(Clock::Now());
        // The time passed is in hours, so half an hour becomes 1800 seconds.
        second = TimeSpan::FromSeconds(LevelRace::GetCumulativeTimePass() * 3600).WholeSeconds();
        isWaiting = second >= LevelRace::kDurationSeconds;
        // A race whose time has run out shows as a wait counted from zero, and asks for the race
        // screen to open.
        if (isWaiting) {
            inRace = false;
            second = 0;
            if (MayOpenItself()) opensItself = true;
        }
    } else {
        // Negative if the clock was set back to before the finish; that still counts as waiting,
        // with more time left to show.
        second = (Clock::Now() - LevelRace::GetTimeFinishRace()).WholeSeconds();
        isWaiting = second < LevelRace::kWaitSeconds;
    }
    timeCounter = 0;

    const bool isOpen = !inRace && !isWaiting;
    enterObj->SetActive(isOpen);
    notification.object.SetActive(isOpen);
    inRaceObj->SetActive(inRace);
    waitObj->SetActive(isWaiting);
    icon.SetGreyscale(isWaiting);
    SetInteractable(!isWaiting);
    ShowTime();
}

void BtnRace::OnUpdate() {
    OpenItselfWhenTheLobbyIsClear();
    if (!inRace && !isWaiting) return;
    timeCounter += Time::Delta();
    if (timeCounter < 1) return;
    // Keeps the remainder, so 1.25 s counts one second and carries 0.25 over. A long frame is
    // caught up one second per update.
    timeCounter -= 1;
    ++second;
    // At the limit the saved times decide what comes next, not this count.
    second < (inRace ? LevelRace::kDurationSeconds : LevelRace::kWaitSeconds) ? ShowTime() : Init();
}

void BtnRace::ShowTime() {
    // A clock that was set far back must not overflow the difference.
    const int passed = std::max(second, INT_MIN / 2);
    if (isWaiting) SetTextWaitTime(LevelRace::kWaitSeconds - passed);
    if (!inRace) return;
    // The bar fills as the race goes on, while the text beside it counts down.
    imgTimeProgress->SetFillAmount(static_cast<float>(passed) / LevelRace::kDurationSeconds);
    SetTextTime(LevelRace::kDurationSeconds - passed);
}

void BtnRace::SetTextTime(int seconds) {
    txtTime->SetText(TimeText(seconds));
}

void BtnRace::SetTextWaitTime(int seconds) {
    txtTimeWaits->SetText(TimeText(seconds));
}

void BtnRace::OpenItselfWhenTheLobbyIsClear() {
    // The lobby's own popups come first, or they would open over the race and hide its news.
    if (!opensItself || !UICanvasPopup::IsPlayerInLobby() || UICanvasPopup::CurrentPopupUI()) return;
    // Dropped before the next check, so a request that comes due at the wrong moment is not
    // retried until `Init` makes another.
    opensItself = false;
    if (!MayOpenItself()) return;
    if (PlayerDataManager::IsFirstRace()) {
        // Cleared before the screen opens, so the introduction to the first race happens once.
        PlayerDataManager::SetFirstRace(false);
        OnClickBtnRace();
    } else {
        Screens().OpenUIRace();
    }
}

void BtnRace::OnClickBtnRace() {
    SoundManager::Instance()->PlaySoundButton();
    Screens().OpenUIRace();
}

} // namespace game
