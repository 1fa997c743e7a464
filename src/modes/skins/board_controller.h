#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace game {

/// Shows the equipped panel behind a level's pieces, and the light or the dark theme behind that.
class BoardController : public Component {
public:
    BoardController();
    void OnStart() override;

    /// Stretches the panels over this area, in place of that of the main puzzle's art.
    void Fit(Vec2 center, Vec2 size);
    /// An id outside the table shows no panel.
    void GetBoard();
    void DisableBoard() { object.SetActive(false); }
    void ChangeTheme(bool isWhite);

private:
    /// By panel id.
    std::vector<Ref<Object>> boards;
    /// Dims the background unless the theme is the white one.
    Object& themeDark;
};

} // namespace game
