#pragma once

#include "progression/rewards/popup_open_chest_bonus_level.h"

namespace game {

/// Opens a chest of the streak's ladder. The animation's own event and end, not a clock, bring the gifts.
class PopupOpenChestWinstreak : public PopupOpenChestBonusLevel {
public:
    PopupOpenChestWinstreak();

    /// The chest is the one that the pack is named after.
    void Init(const InfoPackage& data, const std::string& title) override;
    void OpenChestButton() override { StartOpening(); }
    void AniEvent() { RevealGifts(); }

private:
    const char* aniOpenedName() const override { return "idle_open"; }
};

} // namespace game
