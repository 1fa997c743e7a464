/*
 * Runs a timed offer: a suggestion event slides the button in, a timer slides it out, and a tap
 * plays a rewarded video that grants one turn. Both the timer and a granted reward leave through
 * OuttroSuggest, whose end resets the suggestion timer and raises the cancel event. Slides and the
 * timer use unscaled time, so a paused game does not hold them up.
 */
#include "puzzle/boosters/button_suggestion.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/ui_tweens.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/booster_look.h"
#include "puzzle/boosters/popup_booster.h"
#include "puzzle/boosters/skill_manager.h"
#include "puzzle/boosters/suggestion_booster.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {
namespace {

constexpr float kHiddenX = 226;
constexpr float kSlideSeconds = 0.5f;
constexpr float kShownSeconds = 5;

} // namespace

ButtonSuggestion::ButtonSuggestion(float y) {
    // The widget starts 226 to the right of its shown place at x 0. Doubling y puts its middle at
    // that height: 96 gives a widget 192 tall with its middle 96 above the bottom.
    Pin(Anchor::BottomRight, {kHiddenX, 0}).Sized(kHiddenX, 2 * y);
    SlabButton& button =
        AddChild<SlabButton>(this, "btnUseBooster", "", palette::kVideo).Sized(188, 140).Hidden();
    iconBooster = AddChild<Image>(button.face, "iconBooster").At(-34, 14).Sized(104, 104);
    AddChild<Image>(button.face, "sign", "glyphs/video").At(48, 22).Sized(60, 60);
    AddHeading(button.face, "caption", "Free", 36, OutlineOn(palette::kVideo)).At(38, -38);
    btnUseBooster = button;
}

void ButtonSuggestion::OnCreate() {
    EventBroker::Instance()->OnSuggestBooster.Add(this, &ButtonSuggestion::IntroSuggest);
    btnUseBooster->onClick.Add(this, &ButtonSuggestion::OnClickUseSuggest);
}

void ButtonSuggestion::IntroSuggest(Booster booster) {
    boosterSuggest = booster;
    iconBooster->SetSprite(BoosterIcon(booster));
    btnUseBooster->object.SetActive(true);
    // Stops a slide that is still running, so that two tweens do not drive the same x.
    KillTweens(object);
    TweenAnchoredX(rect, 0, kSlideSeconds).Unscaled();
    AfterUnscaled(kShownSeconds, [this] { OuttroSuggest(); });
}

void ButtonSuggestion::OuttroSuggest() {
    KillTweens(object);
    // The button stays active until the slide has ended, as hiding it at once would cut the
    // movement short.
    TweenAnchoredX(rect, kHiddenX, kSlideSeconds).Unscaled().OnComplete([this] {
        btnUseBooster->object.SetActive(false);
        GameManager::Instance()->SuggestionBooster()->ResetTimer();
        EventBroker::Instance()->EmitDynamicEvent(BroxController::kCancelSuggest);
    });
}

void ButtonSuggestion::OnClickUseSuggest() {
    // The reward is what was on offer at the tap, whatever is suggested during the video.
    PellinoAdManager::ShowAdsReward(
        this, [this, offered = boosterSuggest] { UseBooster(offered); }, "video_suggest_booster");
}

void ButtonSuggestion::UseBooster(Booster booster) {
    OuttroSuggest();
    // Granted before the state check below, so the player keeps the turn even if the level ended
    // during the video.
    SkillManager::AddSkillTurn(booster, 1, "Video_Suggestion");
    EventBroker::Instance()->OnEquipBooster.Raise();
    SoundManager::Instance()->PlaySoundButton();
    // The board's own clocks run on under a video, and may have ended the level.
    if (GameManager::Instance()->CurrentGameState() != GameState::IN_GAME) return;
    // Init reads the stock to choose between Use and the buy buttons, so it has to come after the
    // grant. It also pauses the game.
    Screens().PopupBooster->Init(booster);
    Screens().OpenPopupBooster();
}

} // namespace game
