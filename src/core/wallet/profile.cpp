/*
 * Keeps three currencies through one routine: each Add function hands its currency's row to
 * Change, which stores the new balance, raises actionUITop, then logs and reports. The getters
 * read through the same rows, so a row alone decides where its balance is kept. The play count
 * goes straight to the player data.
 */
#include "core/wallet/profile.h"

#include "core/player/player_data_manager.h"
#include "core/util/saturate.h"
#include "services/analytics/analytics.h"

namespace game {
namespace {

/// How one currency is stored, shown and reported.
struct Currency {
    int (*get)();
    void (*set)(int);
    TypeItem item;
    const char* logName;
    const char* analyticsName;
};

using Data = PlayerDataManager;
constexpr Currency kGold{Data::GetGold, Data::SetGold, TypeItem::Coin, "gold", "Gold"};
constexpr Currency kToken{Data::GetToken, Data::SetToken, TypeItem::Token, "token", "Token_Gold"};
// The balance is stored as the player data's key count, so GetSemiToken and Data::GetKey read the
// same number.
constexpr Currency kSemiToken{Data::GetKey, Data::SetKey, TypeItem::Semi_Token, "semi token", "Semi_Token"};

// With a balance of 30, a change of -50 gives -20, which is stored as 0. A change of 0 is still
// stored and raised, but not logged or reported.
void Change(const Currency& currency, int change, std::string_view source) {
    // A spend beyond the balance leaves nothing rather than a debt: a wallet is never negative.
    currency.set(std::max(SaturatingAdd(currency.get(), change), 0));
    if (Data::Instantiated()) Data::Instance()->actionUITop.Raise(currency.item);

    // Widened first, since the absolute value of INT_MIN does not fit an int.
    const int64_t volume = std::abs(int64_t{change});
    if (change > 0) {
        LogInfo("Earn {} {} placement {}", currency.logName, volume, source);
        Analytics::LogEarnCurrency(volume, currency.get(), source, currency.analyticsName);
    } else if (change < 0) {
        LogInfo("Spend {} {} placement {}", currency.logName, volume, source);
        Analytics::LogSpendCurrency(volume, currency.get(), source, currency.analyticsName);
    }
}

} // namespace

void Profile::AddGold(int goldBonus, std::string_view analytic) {
    Change(kGold, goldBonus, analytic);
}
void Profile::AddToken(int tokenBonus, std::string_view analytic) {
    Change(kToken, tokenBonus, analytic);
}
void Profile::AddSemiToken(int tokenBonus, std::string_view analytic) {
    Change(kSemiToken, tokenBonus, analytic);
}

int Profile::GetGold() {
    return kGold.get();
}
int Profile::GetToken() {
    return kToken.get();
}
int Profile::GetSemiToken() {
    return kSemiToken.get();
}

int Profile::GetNumberPlay() {
    return Data::GetNumberPlay();
}
void Profile::SetNumberPlay(int num) {
    Data::SetNumberPlay(num);
}

} // namespace game
