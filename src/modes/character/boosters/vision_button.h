#pragma once

#include "core/prelude.h"
#include "engine/render/render_feature.h"
#include "engine/ui/widget.h"
#include "modes/character/boosters/booster_face.h"

namespace game {

/// The vision booster: it puts the eye look over the round's world and reveals the hidden figures. Its first
/// use is free and a pointing hand advertises it; later uses take a rewarded video. The look ends when the
/// level is left or unloaded and when the round ends, so no other screen keeps it.
class VisionButton : public Placed<VisionButton> {
public:
    static constexpr const char* kPlacement = "video_vision";
    static constexpr const char* kFreeKey = "VisionSuggestion";
    /// The hand first shows this long after the button is enabled...
    static constexpr float kFirstHintSeconds = 60;
    /// ...and again after each such period.
    static constexpr float kHintPeriodSeconds = 45;

    /// A deep blue-violet wash, darkest at the edges.
    static ScreenLook EyeLook();

    VisionButton();

    /// The button; nothing while the look is on or once the round is decided.
    void Apply();
    void ShowEnemies();
    /// Takes the look away; nothing happens while it is off.
    void HideEnemies();

    /// The look of normal play and the eye look.
    ScreenLook defaultAsset;
    ScreenLook eyeAsset = EyeLook();
    /// What puts the look over the world. The round may give its own on the world's layer; otherwise the
    /// button makes one in its scene, on the default layer.
    Ref<RenderFeature> feature;
    /// Nothing reads it.
    bool resetShowAd = false;
    bool showSuggestion = true;
    float current_time = 0;
    bool IsVisionActive = false;
    BoosterFace face;
    Ref<Object> videoIcon;
    Ref<Object> suggestHand;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    RenderFeature& Feature();
};

} // namespace game
