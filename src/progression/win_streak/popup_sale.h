#pragma once

#include "progression/rewards/gift_cells.h"

namespace game {

/// A pack of help for a hard level, sold for gold or for a semi token.
class ItemWinStreakSale : public Placed<ItemWinStreakSale> {
public:
    ItemWinStreakSale();

    void Init(const InfoPackage& pack);

    void OnCreate() override;

private:
    void RefreshCoinButton();
    void BuyWithCoins();
    void BuyWithSemiToken();
    void Deliver();

    InfoPackage prizeDatas;
    Ref<PrizeRow> prizes;
    Ref<Button> btnCoin;
    Ref<Button> btnToken;
};

/// The lower half of the hard-level popup's streak section: packs for sale.
class PopupSale : public Placed<PopupSale> {
public:
    PopupSale();

    void Init();

private:
    std::vector<Ref<ItemWinStreakSale>> items;
};

} // namespace game
