#pragma once

#include "puzzle/boosters/booster.h"
#include "screens/base/ui_canvas.h"

namespace game {

/// Shows one booster, and either uses one that is owned or sells more. The game is paused while it is open.
class PopupBooster : public UICanvas {
public:
    PopupBooster();

    /// Prepares it and pauses the game; the router then opens it.
    void Init(game::Booster booster);
    void InitUI();
    void InitButton();
    /// The price in gold.
    int CoinBooster() const;

    /// Ends the popup, by using one or by adding `numberAdd` to the stock.
    void OnClickBtnUse(bool isUse, int numberAdd);
    void OnClickBtnVideo();
    void OnClickBtnTicket();
    void OnClickBtnSemiToken();
    void OnClickBtnCoin();
    void OnClickBtnExit();

    void OnCreate() override;

    game::Booster Booster = game::Booster::AddHole_Brox;

private:
    void BuyWithTokens(int owned, void (*spend)(int, std::string_view), float shopPosition);
    void OpenShopForGold();
    /// The statistic that counts this booster's buys in the level.
    std::string BuyCounter() const;
    std::string SpendSource() const;
    void CountBuy();
    void Close();

    Ref<Label> txtBooster;
    Ref<Label> txtDescription;
    Ref<Image> icon;
    Ref<SlabButton> btnVideo;
    Ref<SlabButton> btnTicket;
    Ref<SlabButton> btnSemiToken;
    Ref<SlabButton> btnCoin;
    Ref<SlabButton> btnUse;
    Ref<SlabButton> btnExit;
    Ref<Badge> tagCoin;
    /// In tokens or semi tokens; it rises with each buy in the level.
    int tokenPrice = 1;
};

} // namespace game
