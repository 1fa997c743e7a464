#pragma once

#include <vector>

#include "screens/base/ui_canvas.h"

namespace game {

class ElementLeaderboard;
struct InfoElementLeaderboard;

/// The ranking shown during a round, small at the left edge: the leading places, and one more row under
/// them for the fourth; the player's row, wherever it is, stands out.
class UiLeaderBoardIngame : public UICanvas {
public:
    /// The leading places shown.
    static constexpr int kRows = 3;

    UiLeaderBoardIngame();

    /// Row i shows entry i. With fewer entries than rows the rows left over are hidden; the extra row
    /// shows the fourth entry when there is one. Entry `mine` is the player's, and only its row is lit; -1
    /// lights none.
    void SetLayout(const std::vector<InfoElementLeaderboard>& list, int mine = -1);

    std::vector<Ref<ElementLeaderboard>> ListElementLeaderboards;
    Ref<ElementLeaderboard> myElementLeaderboard;
};

} // namespace game
