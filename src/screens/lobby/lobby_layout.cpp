/*
 * Builds the main lobby's widgets and keeps its two feature columns within the space between the
 * top and tab bars. The constructor lays down the road, the name plate and the empty columns, then
 * has AddFeatureButtons fill them. After that the layout follows events: a resize of the lobby or
 * of a column refits both columns, and the weekly quest moves them down a little.
 */
#include "core/flow/game_manager.h"
#include "economy/profile/profile_helper.h"
#include "economy/race/btn_race.h"
#include "engine/ui/text_input.h"
#include "progression/combo_dash/btn_challenge.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"
#include "screens/level_info/ui_level_info.h"
#include "screens/lobby/lobby_backdrop.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/road/manager_button_play.h"
#include "screens/road/manager_level_item.h"
#include "screens/router/ui_controller.h"

// The middle 700 design pixels belong to the road, and the features stand in a column on either side.
namespace game {
namespace {

constexpr float kColumnMargin = 22;
// Offsets are negative because they run down from the top edge. If the top bar were 100 high, the
// columns would start at -116, or at -130 with the weekly quest shown.
constexpr float kAnchorYNoProgressBar = -kTopBarHeight - 16;
constexpr float kAnchorYProgressBar = kAnchorYNoProgressBar - 14;

} // namespace

UiMainLobby::UiMainLobby() {
    AddRoad();
    // What hangs under this object is switched as one by ActiveMainLobby. The road and the play
    // button are children of the lobby itself, so they stay when it is off.
    hiddenableObj = AddChild(this, "hiddenableObj").Stretch().object;
    AddNamePlate();
    weeklySlot =
        AddChild(hiddenableObj, "weeklySlot").Pin(Anchor::Top, {0, -kTopBarHeight - 126}).Sized(640, 110);
    leftView = AddFeatureColumn("leftView", true);
    rightView = AddFeatureColumn("rightView", false);
    PlaceFeatureColumns(false);
    Rect().onResized.Add(this, &UiMainLobby::FitFeatureColumns);
    // This fills leftView, rightView and weeklySlot, and reaches the tab bar through Tabs(), so
    // those three and the PlayerNavigation must exist by now.
    AddFeatureButtons();

    // For testers, who switch it on in the code.
    btnSelectLevel = AddGlyphButton(this, "btnSelectLevel", "glyphs/skip").At(260, -300).Hidden();
    objLevel = Screens().LevelInfoDisplay->objLevel;
}

void UiMainLobby::AddRoad() {
    managerLevel = AddChild<ManagerLevelItem>(this, "managerLevel").Stretch({0, kHorizonDepth, 0, 0});
    btnPlay =
        AddChild<ManagerButtonPlay>(this, "btnPlay", "btnHide").Pin(Anchor::Bottom, {0, kTabBarHeight + 88});
    btnHide = btnPlay->button;
}

void UiMainLobby::AddNamePlate() {
    engine::Rect& row =
        AddChild(hiddenableObj, "namePlate").Pin(Anchor::Top, {0, -kTopBarHeight - 6}).Sized(560, 80);
    Box& plate = AddChild<Box>(row, "plate", palette::kInk.WithAlpha(0.45f), Box::kRound).Stretch({30, 4});
    txtName =
        AddChild<TextInput>(plate, "txtName", 40, kWhite).SetLimit(ProfileHelper::kLongestName).SetCentered();
    // The field stays read-only until OnClickBtnEditName makes it interactable.
    txtName->Stretch({64, 0}).SetInteractable(false);

    const auto addEndButton = [&row](std::string name, Sprite picture, Color color, Anchor end) -> Button& {
        return AddGlyphButton(row, std::move(name), picture, color).Pin(end, {0, 4}).Sized(84, 76);
    };
    btnLeaderboard = addEndButton("btnLeaderboard", "icons/trophy", palette::kNeutral, Anchor::Left);
    btnEditName = addEndButton("btnEditName", "glyphs/pencil", palette::kNeutral, Anchor::Right);
}

Rect& UiMainLobby::AddFeatureColumn(std::string name, bool isLeft) {
    auto& column = AddChild<ColumnLayout>(hiddenableObj, std::move(name), 22);
    column.Pin(isLeft ? Anchor::TopLeft : Anchor::TopRight).Wide(FeatureButton::kSize.x);
    column.rect.onResized.Add(this, &UiMainLobby::FitFeatureColumns);
    return column.rect;
}

void UiMainLobby::PlaceFeatureColumns(bool isWeekly) {
    const float top = isWeekly ? kAnchorYProgressBar : kAnchorYNoProgressBar;
    leftView->At(kColumnMargin, top);
    rightView->At(-kColumnMargin, top);
    FitFeatureColumns();
}

// The race begins before the columns appear, and until then its button stands alone in their place.
void UiMainLobby::PlaceRaceButton() {
    const bool isInColumn = GameManager::Instance()->IsShowFullLobby();
    Object& parent = isInColumn ? rightView->object : object;
    // When the button already has the right parent its position is left alone, so repeated
    // refreshes cost nothing.
    if (btnRace->object.Parent() == &parent) return;
    btnRace->object.SetParent(&parent, Keep::Local);
    if (isInColumn) {
        // Taking the challenge button's index puts the race just before it, the order in which
        // AddFeatureButtons made them.
        btnRace->object.SetSiblingIndex(btnChallenge->object.SiblingIndex());
    } else {
        btnRace->Pin(Anchor::TopRight, {-kColumnMargin, kAnchorYNoProgressBar});
    }
}

void UiMainLobby::FitFeatureColumns() {
    // A resize can call this while the constructor has made only one of the columns.
    if (!leftView || !rightView) return;
    // Both shrink alike until the longer one clears the tab bar.
    const float room = Rect().Height() + leftView->AnchoredPosition().y - kTabBarHeight - 30;
    // With room for 1000 and columns of 800 and 1250, both scale to 0.8. When both fit, room is
    // itself the largest value and the scale is 1. The final 1 keeps the divisor above zero.
    const float scale = room / std::max({leftView->Height(), rightView->Height(), room, 1.0f});
    leftView->object.SetLocalScale(scale);
    rightView->object.SetLocalScale(scale);
}

} // namespace game
