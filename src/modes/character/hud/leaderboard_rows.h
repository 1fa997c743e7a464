#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// One place of a round's ranking.
struct InfoElementLeaderboard {
    /// From 1 for the first place.
    int Rank = 0;
    /// How much the figure has grown, shown beside its name.
    float Scale = 1;
    std::string Name;
};

/// A growth factor as the boards show it: "x1.5", at most two decimals and no trailing zeros.
std::string FormatLeaderboardScale(float scale);

/// A row of the ranking shown during a round: "#2", the name and "x1.5".
class ElementLeaderboard : public Placed<ElementLeaderboard> {
public:
    ElementLeaderboard();

    void SetLayout(const InfoElementLeaderboard& info);

    Box& back;
    Label& txtRank;
    Label& txtName;
    Label& txtScale;
};

/// A row of the ranking at the end of a round: the place, the name and the gold that the place pays.
class ElementLeaderboardEndgame : public Placed<ElementLeaderboardEndgame> {
public:
    ElementLeaderboardEndgame();

    /// A rank with no gold in the prize table hides the row.
    void SetLayout(const InfoElementLeaderboard& info);

    Box& back;
    Label& txtRank;
    Label& txtName;
    Image& coin;
    Label& txtGold;
};

} // namespace game
