#pragma once

#include <string_view>

#include "core/prelude.h"

namespace game {

/// The wallet: every change of a currency goes through it, naming its source for analytics. A negative change
/// spends. The wallet refuses nothing, and a spend beyond the balance leaves 0, so test the balance first.
class Profile {
public:
    static void AddGold(int goldBonus, std::string_view analytic);
    static void AddToken(int tokenBonus, std::string_view analytic);
    static void AddSemiToken(int tokenBonus, std::string_view analytic);

    static int GetGold();
    static int GetToken();
    static int GetSemiToken();

    static int GetNumberPlay();
    static void SetNumberPlay(int num);
};

} // namespace game
