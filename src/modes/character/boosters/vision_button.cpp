/*
 * Turns a tap into a vision: the first use runs at once, later ones after a rewarded video.
 * ShowEnemies swaps the screen look and tells the broker, whose listeners reveal the figures;
 * HideEnemies undoes both. IsVisionActive guards the pair, so several endings in a row undo it
 * once.
 */
#include "modes/character/boosters/vision_button.h"

#include "core/events/event_broker.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {

ScreenLook VisionButton::EyeLook() {
    // Light enough that a figure near the edge, a hunter coming on, still reads in its own colours.
    return {.tint = Color::Hex(0x4A36B0).WithAlpha(0.18f),
            .vignette = Color::Hex(0x150B3A).WithAlpha(0.55f),
            .vignetteWidth = 0.3f};
}

VisionButton::VisionButton() {
    Sized(kBoosterFaceSize);
    face = AddBoosterFace(this, "boosters/vision", "VISION", palette::kPremium);
    videoIcon = face.videoIcon;
    // The spot of the hand, 39% from its left and 5% from its top, rests on the button's lower left.
    suggestHand = AddChild<Image>(this, "suggestHand", "icons/hand")
                      .Pin(Anchor::BottomLeft, {6, -60})
                      .Sized(120, 120)
                      .Hidden()
                      .object;
}

void VisionButton::OnCreate() {
    face.button->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        Apply();
    });
    EventBroker& broker = *EventBroker::Instance();
    for (Event<>* ending : {&broker.OnLoadNewLevel, &broker.OnEnterEndgameState, &broker.OnEnterLobbyState})
        ending->Add(this, &VisionButton::HideEnemies);
}

void VisionButton::OnEnable() {
    // Starts at 45 - 60 = -15, so the hand needs 60 seconds to pass the 45 mark the first time.
    current_time = kHintPeriodSeconds - kFirstHintSeconds;
    suggestHand->SetActive(false);
    showSuggestion = IsFreeUseOpen(kFreeKey);
    face.ShowNextUse(showSuggestion);
}

void VisionButton::OnUpdate() {
    if (!showSuggestion || !suggestHand) return;
    current_time += Time::Delta();
    if (current_time <= kHintPeriodSeconds) return;
    // Subtracting the period, not zeroing, carries the overshoot over: 45.02 becomes 0.02, and the
    // hints don't drift.
    current_time -= kHintPeriodSeconds;
    suggestHand->SetActive(true);
}

void VisionButton::Apply() {
    if (IsVisionActive || !IsRoundUndecided()) return;
    if (showSuggestion) return ShowEnemies();
    PellinoAdManager::ShowAdsReward(
        this,
        [this] {
            // The look would outlive a round that ended meanwhile.
            if (IsRoundUndecided()) ShowEnemies();
        },
        kPlacement);
}

void VisionButton::ShowEnemies() {
    if (IsVisionActive) return;
    IsVisionActive = true;
    RenderFeature& look = Feature();
    look.look = eyeAsset;
    look.SetEnabled(true);
    EventBroker::Instance()->EmitShowEnemy();
    // Still set here only if this use is the free one. Clearing it sends the next Apply to the
    // video and stops the hint clock.
    if (showSuggestion) {
        showSuggestion = false;
        MarkFreeUseTaken(kFreeKey);
        face.ShowNextUse(false);
    }
    object.SetActive(false);
}

void VisionButton::HideEnemies() {
    if (!IsVisionActive) return;
    StopAllRoutines();
    IsVisionActive = false;
    // Reads the reference and not Feature(), which would create a new object in the scene even as
    // the button is destroyed.
    if (feature) {
        feature->look = defaultAsset;
        // An empty normal look has nothing to draw, so the feature is switched off instead.
        feature->SetEnabled(defaultAsset != ScreenLook{});
    }
    EventBroker::Instance()->EmitHideEnemy();
}

void VisionButton::OnDestroy() {
    HideEnemies();
}

RenderFeature& VisionButton::Feature() {
    if (!feature) feature = object.GetScene().Create("VisionLook").Add<RenderFeature>(defaultAsset);
    return *feature;
}

} // namespace game
