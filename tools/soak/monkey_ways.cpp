// The monkey's few purposeful moments.

#include "core/flow/game_manager.h"
#include "drive/game_view.h"
#include "drive/ui_search.h"
#include "economy/lives/lives_helper.h"
#include "engine/ui/button.h"
#include "platform/services/reachability.h"
#include "screens/base/ui_canvas.h"
#include "soak/monkey.h"
#include "soak/sight.h"

namespace game::soak {
namespace {

// With the wait after each step this allows 120 seconds of game time, not counting what the taps
// and skips take.
constexpr int kMostSteps = 300;
constexpr double kStepSeconds = 0.4;
/// For this many steps only the obvious is tried.
constexpr int kPatientSteps = 40;
/// The goal must hold for this many steps: popups come with a delay.
constexpr int kSettledSteps = 3;

bool IsInBareLobby() {
    return !IsLoading() && GameManager::Instance()->CurrentGameState() == GameState::LOBBY &&
           !FrontScreen() && FindButton("btnHide");
}

// The order of the names is their priority. A button that is found but disabled is passed over in
// favour of the next name.
std::optional<UiItem> FirstInReach(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (const auto button = FindButton(name); button && button->enabled) return button;
    }
    return std::nullopt;
}

} // namespace

void Monkey::GetBackToALevel() {
    Seek(Goal::Level);
}

void Monkey::GetBackToTheLobby() {
    Seek(Goal::Lobby);
}

// Looks at the screen afresh at every step and makes at most one tap, then waits. While the goal
// holds it only waits, so that it does not tap its way out again.
void Monkey::Seek(Goal goal) {
    const char* where = goal == Goal::Level ? "a level" : "the lobby";
    script.Note(fmt::format("back to {}", where));
    if (!platform::IsNetworkReachable()) script.Do("service network on");
    for (int step = 0, settled = 0; step < kMostSteps; ++step) {
        const bool isThere = goal == Goal::Level ? IsLevelPlayable() : IsInBareLobby();
        // A single miss starts the count over: holding at steps 10 and 11 but not at 12 means that
        // three more steps in a row are needed.
        settled = isThere ? settled + 1 : 0;
        if (settled == kSettledSteps) return;
        if (!isThere) {
            // Lands one hour past the furthest time the clock has shown. If it was set back by a
            // day, the skip is 86,400 + 3,600 seconds; an hour from the present would still lie
            // before times the game has already seen.
            if (goal == Goal::Level && !IsLoading() && LivesHelper::Lives() == 0)
                script.Do("skip {}", (script.Latest() - Clock::UtcNow()).WholeSeconds() + 3'600);
            // After the patient steps about half of the tries ignore the obvious button, which
            // breaks a circle in which that button keeps leading back to the same place.
            const bool isPatient = step < kPatientSteps || random.Value() < 0.5f;
            if (!isPatient || !TakeTheObviousStep(goal)) random.Value() < 0.7f ? TapAButton() : TapTheBoard();
        }
        script.Do("wait {}", kStepSeconds);
    }
    throw Fault("no way back to {}; {}; {}", where, DescribeState().Dump(), DescribeScreen());
}

bool Monkey::TakeTheObviousStep(Goal goal) {
    // True without a tap: waiting is the right step here, and false would make Seek tap at random.
    if (IsLoading() || IsScreenShown("AdCard")) return true;
    std::optional<UiItem> button = FirstInReach({"btnQuitLevel", "btnCollectGold"});
    if (!button && goal == Goal::Lobby) button = FirstInReach({"UIPauseIngame/btnHome", "PauseButton"});
    if (const UICanvas* front = FrontScreen(); !button && front && front->backButton) {
        // The back button is matched by object, not by name, and only among buttons in reach, so
        // one that is covered is not tapped.
        for (const UiItem& item : ButtonsInReach()) {
            if (item.object == &front->backButton->object) button = item;
        }
    }
    if (!button && FrontScreen()) button = FirstInReach({"btnTaskLobby"});
    if (!button && goal == Goal::Level) button = FirstInReach({"btnHide"});
    if (button) script.Tap(button->center, button->path);
    return button.has_value();
}

void Monkey::PlayALittle() {
    GetBackToALevel();
    for (int taps = 0; taps < 3; ++taps) {
        TapTheBoard();
        script.Do("wait 0.3");
    }
}

void Monkey::TourTheLobby() {
    GetBackToTheLobby();
    // The list is a snapshot of the bare lobby. Its positions hold only while nothing lies over
    // the lobby, which is why each turn ends by getting back there.
    for (const UiItem& entry : ButtonsInReach()) {
        // `btnHide` is what the search for a level taps, so it would lead out of the lobby.
        if (entry.inScrollView || entry.path.ends_with("btnHide")) continue;
        script.Tap(entry.center, entry.path);
        script.Do("wait 0.6");
        if (!TakeTheObviousStep(Goal::Lobby)) script.Do("key Escape");
        script.Do("wait 0.5");
        if (!IsInBareLobby()) GetBackToTheLobby();
    }
}

} // namespace game::soak
