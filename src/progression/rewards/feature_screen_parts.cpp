/*
 * Holds small helpers that several feature screens share: the cards of a guide, the action of a
 * popup's Play button and the swell of a waiting button. They keep no state of their own and work
 * on the objects passed in.
 */
#include "progression/rewards/feature_screen_parts.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/ambient.h"
#include "screens/base/ui_canvas.h"
#include "screens/kit/kit.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/router/ui_controller.h"

namespace game {

void AddGuideSteps(Panel& board, std::span<const GuideStep> steps, Color color) {
    constexpr float kPitch = 270;
    int number = 0;
    for (const GuideStep& step : steps) {
        // The cards start at -150, -420 and -690, and a height of 224 leaves a gap of 46 between
        // them.
        Box& well = AddWell(board, step.name).Pin(Anchor::Top, {0, -150 - kPitch * number}).Sized(760, 224);
        const Anchor pictureSide = number % 2 == 0 ? Anchor::Left : Anchor::Right;
        // Offsets from the picture's side must point into the card: to the right from the left
        // edge, to the left from the right edge.
        const float inward = number % 2 == 0 ? 1 : -1;
        AddChild<Image>(well, "glow", "fx/glow").PinCenter(pictureSide, {inward * 140, 0}).Sized(330, 330);
        AddChild<Image>(well, "picture", step.picture)
            .PinCenter(pictureSide, {inward * 140, 6})
            .Sized(220, 220);
        AddBody(well, "text", step.text, 44).At(inward * 120, 0).Sized(450, 200);
        // The count goes up only here, after the place and side have used it from 0, so the badges
        // start at 1.
        AddChild<Badge>(well, "number", std::to_string(++number), color).PinCenter(Anchor::Top, {0, 10});
    }
}

void PlayFromPopup(UICanvas& popup) {
    if (GameManager::Instance()->CurrentGameState() == GameState::LOBBY) {
        Screens().UiMainLobby->OnClickBtnPlay();
    } else {
        SoundManager::Instance()->PlaySoundButton();
    }
    popup.Show(false, true);
}

void StartBeckoning(Object& button) {
    // Ending the earlier swell and resetting the scale keeps a second call from stacking tweens or
    // starting from a half-swollen size.
    KillTweens(button);
    button.SetLocalScale(1);
    Ambient::Swing(TweenScale(button, 1.1f, 0.7f)).Unscaled();
}

} // namespace game
