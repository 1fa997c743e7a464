/*
 * Creates a picture for each panel skin and one dark veil up front, then only switches them on and
 * off as events arrive. The pictures must exist before OnStart, which shows the equipped one at
 * once.
 */
#include "modes/skins/board_controller.h"

#include "core/config/constants.h"
#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/reward_types.h"
#include "puzzle/level/layout.h"
#include "puzzle/look/flat_looks.h"
#include "puzzle/look/skin_data.h"

namespace game {
namespace {

constexpr float kPanelDepth = 6;
constexpr float kPanelWidth = 2.72f;
/// Enough to fill the view all through the slide between two levels.
constexpr Vec2 kVeilSize{40, 40};

} // namespace

// The veil is one unit deeper than the panels, so it darkens the background but not the panel.
// Panels are added in table order, which makes their index the id that GetBoard compares.
BoardController::BoardController() : themeDark(object.CreateChild("ThemeDark")) {
    themeDark.SetLocalPosition({0, 0, kPanelDepth + 1});
    themeDark.Add<RoundedRectRenderer>(kVeilSize, RoundedRectPaint{.tint = kBoardInk.WithAlpha(0.62f)});
    for (const PictureSkin& skin : PanelSkins()) {
        const Vec3 at(layout::kArtArea.Center(), kPanelDepth);
        boards.emplace_back(AddPicture(object, skin.name, skin.picture, kPanelWidth, at).object);
    }
}

void BoardController::OnStart() {
    GetBoard();
    ChangeTheme(Constants::DEFAULT_THEME() == 1);
    EventBroker& broker = *EventBroker::Instance();
    broker.OnPlayerEquipSkin.Add(this, &BoardController::GetBoard);
    broker.OnDisableAll.Add(this, &BoardController::DisableBoard);
    broker.ChangeTheme.Add(this, &BoardController::ChangeTheme);
}

// Resizes the hidden panels too, so that one equipped later already fits.
void BoardController::Fit(Vec2 center, Vec2 size) {
    for (Object* board : boards)
        board->SetLocalPosition({center, kPanelDepth}).Get<SpriteRenderer>()->size = size;
}

// Activates at most one panel, and switches off the one shown before in the same pass.
void BoardController::GetBoard() {
    const int equipped = PlayerDataManager::GetIdEquip(TypeEquipment::PANEL);
    for (int id = 0; id < std::ssize(boards); ++id) boards[id]->SetActive(id == equipped);
}

void BoardController::ChangeTheme(bool isWhite) {
    themeDark.SetActive(!isWhite);
}

} // namespace game
