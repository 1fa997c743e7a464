#pragma once

#include "engine/tween/tween.h"
#include "screens/kit/indicators.h"

namespace game {

/// One balance of the wallet, which counts up or down to each new value.
class CurrencyPill : public Placed<CurrencyPill, Pill> {
public:
    using Balance = int (*)();

    CurrencyPill(std::string labelName, Sprite picture, Balance balance);

    /// Without counting.
    void ShowBalance() { Write(balance()); }
    /// From the value now shown; it ends on the balance as it is by then.
    void CountTo(int value);
    void Punch();

private:
    void Write(int value);

    Balance balance;
    /// Made once, and restarted for every change.
    Tween count;
    Tween punch;
    int shown = 0;
    int from = 0;
    int to = 0;
};

} // namespace game
