#pragma once

#include "engine/audio/audio_clip.h"
#include "screens/kit/feature_button.h"

namespace game {

/// The piggy bank's entry, in the lobby and beside a level. Its tag is a bar that shows how full it is.
class ButtonPiggyBank : public Placed<ButtonPiggyBank, FeatureButton> {
public:
    ButtonPiggyBank();

    void Init();
    void OnClickBtnPiggyBank();

private:
    void OnCreate() override;
    void OnEnable() override { Init(); }

    Ref<Box> progressBarImg;
};

/// A ticket that flies into its parent when a reward has put some into the bank.
class FXEarnPiggyBank : public Placed<FXEarnPiggyBank> {
public:
    /// `from` is in design pixels from where the ticket lands.
    explicit FXEarnPiggyBank(Vec2 from);

    void Play();
    void OnTicketMoveComplete();

    /// Seconds.
    float duration = 0.9f;
    Event<> OnCompleteFX;

private:
    void OnCreate() override;

    Image& ticket;
    Vec2 from;
    AudioClip earnSound{"coin_toss"};
};

} // namespace game
