/*
 * Creates a fixed set of rows once, then refills, shows or hides them on each SetLayout call. The
 * list is taken in the order given, with no sorting, so the caller must pass it ranked, first
 * place at index 0.
 */
#include "modes/character/hud/ui_leader_board_ingame.h"

#include "engine/ui/box.h"
#include "engine/ui/rect.h"
#include "modes/character/hud/leaderboard_rows.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/palette.h"

namespace game {
namespace {

constexpr float kRowStep = ElementLeaderboard::kSize.y + 4;
/// At the left edge, a little above the middle: clear of the top of the screen, where the room ahead is
/// seen, and above the steering thumb's place.
constexpr Vec2 kFirstRow{16, 130};

} // namespace

UiLeaderBoardIngame::UiLeaderBoardIngame() {
    engine::Rect& area = Rect();
    for (int i = 0; i < kRows; ++i)
        ListElementLeaderboards.emplace_back(AddChild<ElementLeaderboard>(area, fmt::format("row{}", i + 1))
                                                 .Pin(Anchor::Left, kFirstRow - Vec2(0, i * kRowStep)));
    // With a step of 62 the leading rows sit at y = 130, 68 and 6; this one lands at 130 - 194 =
    // -64, the extra 8 setting it apart.
    myElementLeaderboard = AddChild<ElementLeaderboard>(area, "myElementLeaderboard")
                               .Pin(Anchor::Left, kFirstRow - Vec2(0, kRows * kRowStep + 8));
    myElementLeaderboard->object.SetActive(false);
}

void UiLeaderBoardIngame::SetLayout(const std::vector<InfoElementLeaderboard>& list, int mine) {
    const int rows = static_cast<int>(ListElementLeaderboards.size());
    if (static_cast<int>(list.size()) < rows) {
        // Static, so a short list is logged once per run, not at every refresh.
        static bool logged = false;
        if (!std::exchange(logged, true))
            LogWarning("The round's ranking has {} entries for {} rows; the rows left over are hidden",
                       list.size(), rows);
    }
    for (int i = 0; i < rows; ++i) {
        ElementLeaderboard& row = *ListElementLeaderboards[i];
        row.object.SetActive(i < static_cast<int>(list.size()));
        if (i < static_cast<int>(list.size())) row.SetLayout(list[i]);
        // Hidden rows are set too, so no highlight outlives its call.
        row.SetHighlighted(i == mine);
    }
    // This index 3 follows the leading rows only while kRows is 3. A `mine` of 4 or more lights no
    // row.
    const bool fourth = list.size() >= 4;
    myElementLeaderboard->object.SetActive(fourth);
    if (fourth) myElementLeaderboard->SetLayout(list[3]);
    myElementLeaderboard->SetHighlighted(mine == 3);
}

} // namespace game
