/*
 * Asks for a number of stars, stores that the player has answered, and goes on to the platform's
 * review only for all five. LightStars keeps the count that Confirm reads later. The review takes
 * two asynchronous steps, request and launch, and both end in one callback that takes down the
 * waiting canvas and the popup.
 */
#include "screens/rate/popup_rate_game.h"

#include "core/sound/sound_manager.h"
#include "platform/services/review.h"
#include "platform/storage/preferences.h"
#include "screens/kit/kit.h"
#include "screens/overlays/waiting_canvas.h"
#include "screens/router/ui_controller.h"
#include "services/while_alive.h"

namespace game {
namespace {

using platform::ReviewError;

constexpr const char* kAskedKey = "showRate";
constexpr int kMostStars = 5;
constexpr float kReviewTimeout = 15; // seconds

} // namespace

PopupRateGame::PopupRateGame() {
    Panel& board = BuildPopup("Having fun?", {880, 1000});
    AddChild<Image>(board, "robot", "characters/robot_happy").At(0, 220).Sized(360, 360);
    AddBody(board, "txtQuestion", "How do you like Quarter Turn?", 46).At(0, -10).Sized(760, 80);
    auto& row = AddChild<RowLayout>(board, "stars", 8).At(0, -140);
    for (int i = 1; i <= kMostStars; ++i) {
        listBtnStar.emplace_back(
            AddChild<PictureButton>(row, fmt::format("btnStar{}", i), "icons/star").Sized(144, 144));
    }
    btnConfirm = AddChild<SlabButton>(board, "btnConfirm", "Confirm").Pin(Anchor::Bottom, {0, 90});
}

PopupRateGame* PopupRateGame::Instance() {
    return &*Screens().PopupRateGame;
}

bool PopupRateGame::MayAsk() {
    return platform::Preferences::GetInt(kAskedKey) == 0;
}

void PopupRateGame::NeverAskAgain() {
    platform::Preferences::SetInt(kAskedKey, 1);
}

void PopupRateGame::OnCreate() {
    btnConfirm->onClick.Add(this, &PopupRateGame::Confirm);
    // Indexes start at 0 and counts at 1, so the third button, with i = 2, gives three stars.
    for (int i = 0; i < kMostStars; ++i) listBtnStar[i]->onClick.Add(this, [this, i] { OnClickStar(i + 1); });
}

void PopupRateGame::Show() {
    // Five is the starting count, so a player who confirms without touching a star goes on to the
    // review.
    LightStars(kMostStars);
    Show(true);
}

void PopupRateGame::Hide() {
    Show(false);
    SoundManager::Instance()->PlaySoundButton();
}

void PopupRateGame::OnClickStar(int count) {
    LightStars(count);
    SoundManager::Instance()->PlaySoundButton();
}

void PopupRateGame::LightStars(int count) {
    star = count;
    for (int i = 0; i < kMostStars; ++i)
        listBtnStar[i]->picture.SetSprite(i < count ? "icons/star" : "icons/star_empty");
}

void PopupRateGame::Confirm() {
    // Stored before the review begins, so the question does not return even if the review fails.
    NeverAskAgain();
    if (star < kMostStars) return Hide();
    StartReview();
    SoundManager::Instance()->PlaySoundButton();
}

void PopupRateGame::StartReview() {
    // The empty action means that a time-out takes away the canvas alone; the popup closes when
    // the callback below runs.
    WaitingCanvas::Instance()->Show("", {}, kReviewTimeout);
    // The answer can come late, and the callback uses `this`, so it is tied to the life of the
    // popup.
    const auto finish = WhileAlive(this, [this](ReviewError error) {
        if (error != ReviewError::NoError) LogInfo("{}", EnumName(error));
        WaitingCanvas::Instance()->Hide();
        Show(false);
    });
    platform::Review().RequestReviewFlow([finish](ReviewError error, platform::ReviewTicket ticket) {
        // A refused request skips the launch but needs the same clean-up.
        if (error != ReviewError::NoError) return finish(error);
        platform::Review().LaunchReviewFlow(ticket, finish);
    });
}

} // namespace game
