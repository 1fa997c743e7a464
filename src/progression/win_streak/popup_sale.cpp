/*
 * Offers packs of help inside the hard-level popup, one row per pack. PopupSale builds the rows up
 * front, and Init fills them from the sales table. A row takes payment in gold or one semi token,
 * and both ways meet in Deliver, which claims the pack and then presses the popup's continue
 * button.
 */
#include "progression/win_streak/popup_sale.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/wallet/profile.h"
#include "progression/rewards/data_chest.h"
#include "progression/win_streak/win_streak_tables.h"
#include "puzzle/progress/popup_hard_level.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

constexpr int kGoldPrice = 500;
constexpr auto kSpendSource = "booster_start_level";

} // namespace

ItemWinStreakSale::ItemWinStreakSale() {
    Sized(850, 136);
    AddWell(this, "well").Stretch();
    prizes = AddChild<PrizeRow>(this, "prizes", 120, 12).At(-250, 0).Wide(330);
    btnCoin =
        AddChild<SlabButton>(this, "btnCoin", std::to_string(kGoldPrice), palette::kConfirm, "icons/gold")
            .At(70, 6)
            .Sized(250, 96);
    btnToken = AddChild<SlabButton>(this, "btnToken", "1", palette::kNeutral, "icons/semi_token")
                   .At(310, 6)
                   .Sized(190, 96);
}

void ItemWinStreakSale::OnCreate() {
    btnCoin->onClick.Add(this, &ItemWinStreakSale::BuyWithCoins);
    btnToken->onClick.Add(this, &ItemWinStreakSale::BuyWithSemiToken);
    // Gold can change while the row is on screen, so the button is rechecked on this signal too.
    PlayerDataManager::Instance()->actionUITop.Add(this, &ItemWinStreakSale::RefreshCoinButton);
}

void ItemWinStreakSale::Init(const InfoPackage& pack) {
    // Kept until a payment goes through, when Deliver claims it.
    prizeDatas = pack;
    prizes->SetGifts(pack.listRewardPack);
    RefreshCoinButton();
}

void ItemWinStreakSale::RefreshCoinButton() {
    btnCoin->SetInteractable(Profile::GetGold() >= kGoldPrice);
}

void ItemWinStreakSale::BuyWithCoins() {
    // The button's state dates from the last refresh, so the balance is checked again before gold
    // is taken.
    if (Profile::GetGold() < kGoldPrice) return;
    Profile::AddGold(-kGoldPrice, kSpendSource);
    Deliver();
}

void ItemWinStreakSale::BuyWithSemiToken() {
    // The token button stays enabled at zero because it then leads to the shop; nothing is spent
    // or delivered on this path.
    if (Profile::GetSemiToken() <= 0) {
        Screens().OpenShopIap();
        GameManager::Instance()->Pause();
        return;
    }
    Profile::AddSemiToken(-1, kSpendSource);
    Deliver();
}

void ItemWinStreakSale::Deliver() {
    DataChest::ClaimChest(prizeDatas, "win_streak_sale");
    Screens().PopupHardLevel->OnClickBtnContinue();
}

PopupSale::PopupSale() {
    Sized(900, 400);
    AddCard(this, "card", palette::kPanel).SetRadius(48).Stretch();
    AddCaption(this, "txtTitle", "Need a hand?", 52).At(0, 150);
    // Rows are 136 tall and 148 apart, which leaves a gap of 12: row 0 lies at 38, row 1 at -110.
    for (int i = 0; i < WinStreakRewardData::kSales; ++i)
        items.push_back(AddChild<ItemWinStreakSale>(this, fmt::format("sale{}", i)).At(0, 38 - 148.0f * i));
}

void PopupSale::Init() {
    LogDebug("Init popup sale");
    for (size_t i = 0; i < items.size(); ++i) {
        const InfoPackage& pack = WinStreakRewardData::Get().Sales[i];
        LogDebug("reward {}", pack.name);
        items[i]->Init(pack);
    }
}

} // namespace game
