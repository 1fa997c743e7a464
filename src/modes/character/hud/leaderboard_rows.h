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

/// A row of the ranking shown during a round: "#2", the name and "x1.5", all at one font size: a name too
/// long for its place is cut short with "..." rather than shrunk, so every row reads alike.
class ElementLeaderboard : public Placed<ElementLeaderboard> {
public:
    /// Design pixels: large enough to read on a phone held upright, small enough to leave the room in view.
    static constexpr Vec2 kSize{400, 58};
    static constexpr float kTextSize = 30;
    static constexpr float kNameWidth = 216;

    ElementLeaderboard();

    void SetLayout(const InfoElementLeaderboard& info);
    /// The player's own row stands out; the others are faint.
    void SetHighlighted(bool mine);
    bool IsHighlighted() const { return highlighted; }

    Box& back;
    Label& txtRank;
    Label& txtName;
    Label& txtScale;

private:
    bool highlighted = false;
};

/// A row of the ranking at the end of a round: "#4", the name, and the gold paid for the place, which only
/// the player's row shows; the other rows show how far their figure grew, as the ranking goes by it.
class ElementLeaderboardEndgame : public Placed<ElementLeaderboardEndgame> {
public:
    /// The name's font size when nothing shrinks it.
    static constexpr float kNameSize = 44;

    ElementLeaderboardEndgame();

    /// `paid`: the gold paid for this place, shown with a coin; 0 shows the figure's size instead.
    void SetLayout(const InfoElementLeaderboard& info, int paid = 0);
    /// The largest font size, up to `kNameSize`, at which the name fits its width.
    float NameSizeToFit() const;
    /// One size for every row's name, so that the board reads as one list.
    void SetNameSize(float size);

    Box& back;
    Label& txtRank;
    Label& txtName;
    Image& coin;
    Label& txtGold;
};

} // namespace game
