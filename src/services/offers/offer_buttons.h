#pragma once

// The lobby's buttons for the offers.

#include "core/rewards/reward_types.h"
#include "screens/kit/feature_button.h"

namespace game {

/// Opens the Halloween pack while its sale runs, and shows the time left.
class ButtonHalloween final : public Placed<ButtonHalloween, FeatureButton> {
public:
    ButtonHalloween();

    static bool IsOffered();
    static TimeSpan TimeLeft();
    void Init();
};

class ButtonLifeOffer final : public Placed<ButtonLifeOffer, FeatureButton> {
public:
    ButtonLifeOffer();

    void Init();
};

/// Opens the no-ads offer, for a player who sees ads.
class ButtonNoAds final : public Placed<ButtonNoAds, FeatureButton> {
public:
    ButtonNoAds();

    void Init();
};

/// Opens the popup of a pack, and goes once the pack is bought.
class ButtonPack final : public Placed<ButtonPack, FeatureButton> {
public:
    explicit ButtonPack(IdPack id = IdPack::STARTER_PACK);

    void Init();

    const IdPack id;
};

/// Shows its object only during the event sale.
class ButtonTimer final : public Component {
public:
    void Init();
};

} // namespace game
