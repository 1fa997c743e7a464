#pragma once

#include <vector>

#include "modes/character/round/round_ranking.h"
#include "screens/base/ui_canvas.h"

namespace game {

class ElementLeaderboardEndgame;

/// The board that ends an arena round, won or lost: every place with its prize, the player's marked, and
/// the gold of the player's place paid once (`ArenaPrize`). Home goes back to the lobby; the other button
/// plays the next arena (after a loss, the same one again).
class UiLeaderBoardEndgame : public UICanvas {
public:
    /// The rows it has; places past them, or past the prize table, are not shown.
    static constexpr int kRows = 8;

    UiLeaderBoardEndgame();

    /// Lays the ranking out and pays the player's place unless this round was paid.
    void Open(const RoundRanking& ranking, bool won);
    /// What the player's place paid when the board opened: 0 when it had been paid before.
    int PaidNow() const { return paidNow; }

    Ref<Panel> panel;
    std::vector<Ref<ElementLeaderboardEndgame>> rows;
    Ref<Label> txtResult;
    Ref<Label> txtPlace;
    Ref<Button> btnHome;
    Ref<SlabButton> btnNext;
    /// Shown after a win only.
    Ref<Object> rays;
    Ref<Object> winFX;

private:
    void OnCreate() override;
    void OnClickBtnHome();
    void OnClickBtnNext();
    bool AcceptChoice();

    int paidNow = 0;
};

} // namespace game
