#pragma once

#include <vector>

#include "modes/character/round/round_ranking.h"
#include "screens/base/ui_canvas.h"

namespace game {

class ElementLeaderboardEndgame;

/// The board that ends an arena round, won or lost: every place, the player's marked with the gold that
/// it pays (`ArenaPrize`), paid once. Home, or Back, goes back to the lobby; the other button plays the next
/// arena (after a loss, the same one again).
class UiLeaderBoardEndgame : public UICanvas {
public:
    /// One row for each place of the prize table, which every arena's places fit in.
    UiLeaderBoardEndgame();

    /// Lays the ranking out and pays the player's place unless this round was paid.
    void Open(const RoundRanking& ranking, bool won);
    /// Whether a round's board is up: the top bar keeps the wallet in sight over it, as over a level's win.
    static bool IsShown();
    /// The gold that the player's place pays this round, as the board shows it.
    int Prize() const { return prize; }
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

    int prize = 0;
    int paidNow = 0;
};

} // namespace game
