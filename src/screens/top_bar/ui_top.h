#pragma once

#include "core/rewards/reward_types.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

class CoinFlight;
class CurrencyPill;

/// The row along the top of the lobby and its pages: profile, lives, balances and settings.
///
/// It lies under the popups, whose dimmers put its buttons out of reach. For a screen that pays or charges,
/// the balances alone are lifted over it, without their buttons; that is also the only time that anything
/// of it shows during a level.
class UiTop : public Placed<UiTop> {
public:
    UiTop();

    /// Whether the plus buttons of lives and gold are there.
    void SetOffersMore(bool offersMore);

    /// These write a balance at once; the first only for the value of TypeItem::Coin.
    void UpdateUiGold(int type);
    void UpdateUiToken();
    void UpdateUiSemiToken();
    /// These count towards a value, and end on the balance.
    void SetTextCoin(int value);
    void SetTextToken(int value);
    void SetTextSemiToken(int value);
    /// Counts a balance to its new value, with a punch.
    void UpdateUIHaveAnim(TypeItem type);
    void UpdateCoin() { UpdateUIHaveAnim(TypeItem::Coin); }
    /// Lets coins fly from an interface object into the gold.
    void PlayAnimCoin(Object& startPos);
    void LogEventMoreGold();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void AddLobbyItems();
    void AddWallet();

    /// What shows in the lobby state only.
    Ref<Object> lobbyItems;
    Ref<Canvas> wallet;
    Ref<Object> tokens;
    Ref<CurrencyPill> gold;
    Ref<CurrencyPill> token;
    Ref<CurrencyPill> semiToken;
    Ref<Button> btnSetting;
    Ref<Button> moreGoldObj;
    Ref<Button> moreLiveObj;
    Ref<CoinFlight> coins;
    bool offersMore = true;
};

} // namespace game
