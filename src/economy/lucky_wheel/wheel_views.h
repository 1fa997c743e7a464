#pragma once

#include "core/rewards/reward_records.h"
#include "engine/tween/tween.h"
#include "screens/kit/feature_button.h"

namespace game {

/// The prize on one slot of the wheel. It turns with the wheel.
class RewardLuckyWheel : public Placed<RewardLuckyWheel> {
public:
    RewardLuckyWheel();

    /// A skin that is owned shows the gold that is paid in its place.
    void Init(const DataRewardLuckyWheel& reward);
    /// "+45m", "+2h" or "+1h30m".
    static std::string TextTime(float minutes);

private:
    Ref<Image> iconReward;
    Ref<Label> txtNumberCoin;
};

/// The lights round the wheel's rim.
class LuckyLED : public Placed<LuckyLED> {
public:
    /// In design pixels.
    explicit LuckyLED(float radius);

    /// The odd and the even lights take turns.
    void InitStatic();
    /// All blink together.
    void InitSpin();

private:
    void OnDisable() override { sequence.Pause(); }
    void Blink(bool isTogether, float timeBlink);

    std::vector<Ref<Object>> leds;
    Tween sequence;
};

/// A skin on the bar of spins.
class ItemFreeReward : public Placed<ItemFreeReward> {
public:
    /// The spins that fill the bar.
    static constexpr float kSpinsOnBar = 20;

    explicit ItemFreeReward(float widthBar);

    /// Also grants the skin if it has just been earned.
    void Init(const RewardEndGame& milestone);

private:
    Ref<Slab> imgBg;
    Ref<Image> icon;
    Ref<Image> skin;
    Ref<Object> tick;
    Ref<Label> txtNumberSpin;
    float WidthBar;
};

/// The wheel's entry in the lobby.
class LuckWheelButton : public Placed<LuckWheelButton, FeatureButton> {
public:
    LuckWheelButton();

    void Init();
    void OnClickBtnSpin();

private:
    /// Settles a turn that the last run did not finish.
    void OnStart() override;
};

} // namespace game
