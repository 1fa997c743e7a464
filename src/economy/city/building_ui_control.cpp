/*
 * Builds and runs the interface laid over a town. Create puts it on the Hud layer and ties it to
 * the map's scene; the constructor lays out the widgets, and OnCreate connects the two buttons.
 * The map's set-up then fills in the name, picture and progress through ShowMap and mapInfo. The
 * selector and the unlock notice are fetched from the router at each use, so nothing here owns
 * them.
 */
#include "economy/city/building_ui_control.h"

#include "core/sound/sound_manager.h"
#include "economy/city/city_builder_tutorial.h"
#include "economy/city/city_map_table.h"
#include "economy/city/city_navigation.h"
#include "economy/city/map_select_ui.h"
#include "economy/city/map_unlock_announcement.h"
#include "modes/common/level_widgets.h"
#include "screens/base/screen_layers.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

// The interface made last: the constructor sets it and IsShown reads it, so callers need no
// reference of their own.
Ref<BuildingUIControl> shown;

} // namespace

MapInfoUI::MapInfoUI() {
    Slab& plate = AddChild<Slab>(this, "plate", palette::kPanel, 40, 12).SetGlossy(false).Stretch();
    picture = AddChild<Image>(plate, "picture").Pin(Anchor::Left, {10, 6}).Sized(140, 140);
    nameDisplay = AddHeading(plate, "nameDisplay", "", 54).Pin(Anchor::Top, {72, -14}).Sized(410, 70);
    bar = AddChild<ProgressBar>(plate, "bar", palette::kConfirm).Pin(Anchor::Bottom, {72, 26}).Sized(400, 52);
    // The count is written on the bar's own label, so the panel needs no second text.
    buildingProgressDisplay = bar->label;
    buildingProgressDisplay->object.name = "buildingProgressDisplay";
    Sized(600, 170);
}

void MapInfoUI::UpdateBuildingProgress(int finished, int total) {
    buildingProgressDisplay->SetText(fmt::format("{} / {}", finished, total));
    // 3 of 4 fills the bar to 0.75; without the casts the integer division would give 0. A map
    // with no buildings counts as complete, which also avoids dividing by zero.
    bar->SetValue(total > 0 ? static_cast<float>(finished) / static_cast<float>(total) : 1.0f);
}

void MapInfoUI::UpdateMap(const CityBuilderMap& map) {
    nameDisplay->SetText(map.name);
    picture->SetSprite(map.icon);
}

BuildingUIControl& BuildingUIControl::Create(Scene& mapScene) {
    Object& root = AddChild(LayerRoot(ScreenLayer::Hud), "BuildingUIControl").Stretch().object;
    // Switched off before the component is added, so that the constructor builds its widgets under
    // an inactive root.
    root.SetActive(false);
    auto& ui = root.Add<BuildingUIControl>();
    // The root hangs under the Hud layer rather than in the map's scene, so without this it would
    // outlive the map.
    GiveTo(mapScene, root);
    ui.Show(true);
    return ui;
}

bool BuildingUIControl::IsShown() {
    return shown && shown->IsShow() && shown->object.IsActiveInTree();
}

BuildingUIControl::BuildingUIControl() {
    shown = *this;
    mapInfo = AddChild<MapInfoUI>(this, "mapInfo").Pin(Anchor::Top, {0, -kTopBarHeight - 20});
    // In the top bar's row, where a level keeps its pause button, beside the lobby's wallet.
    backButton = AddGlyphButton(this, "backButton", "glyphs/back")
                     .PinCenter(Anchor::TopLeft, {30 + kTopRowButtonSize / 2, kTopRowY})
                     .Sized(kTopRowButtonSize, kTopRowButtonSize);
    openBtn = AddChild<FeatureButton>(this, "openBtn", "features/city", "Towns")
                  .Pin(Anchor::TopRight, {-22, -kTopBarHeight - 12});
    tutorial = AddChild<CityBuilderTutorial>(this, "tutorial").Stretch();
    engine::Rect& party = AddChild(this, "celebration").Stretch();
    AddChild<Confetti>(party, "confetti");
    // Below the island, so that it hides none of the town it praises.
    Slab& banner =
        AddChild<Slab>(party, "banner", palette::kGold, 44, 14).Pin(Anchor::Bottom, {0, 170}).Sized(760, 150);
    AddHeading(banner, "txtComplete", "Town complete!", 76, OutlineOn(palette::kGold)).Stretch({30, 10});
    // 380 is half the banner's width of 760, so a star sits on each end, and the sign of `side`
    // mirrors the tilt as well.
    for (const float side : {-1.0f, 1.0f}) {
        AddChild<Image>(banner, "star", "icons/star").At(side * 380, 40).Sized(130, 130).Turned(side * -16);
    }
    celebration = party.object;
    celebration->SetActive(false);
    // The way out stays: a first visit left before its free plot is built brings the hint back next time.
    tutorial->hideElement = {openBtn->object};
}

void BuildingUIControl::OnCreate() {
    backButton->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        ReturnToMenu();
    });
    openBtn->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        OpenMapSelection();
    });
}

void BuildingUIControl::ShowMap(const CityBuilderMap& map) {
    mapInfo->UpdateMap(map);
    // The way to the other towns wears the picture of the one the player stands in, as its card does.
    openBtn->icon.SetSprite(map.icon);
}

void BuildingUIControl::ReturnToMenu() {
    CityNavigation::Get().ReturnToMenu();
}

void BuildingUIControl::OpenMapSelection() {
    mapSelection().Open();
}

// The card is opened before the notice appears, so a player who goes from the notice to the
// selector finds the town open there.
void BuildingUIControl::AnnounceUnlock(int index) {
    mapSelection().UnlockMap(index);
    mapUnlockAnnouncement().Open(index);
}

void BuildingUIControl::Celebrate() {
    celebration->SetActive(true);
    // Found by the name the constructor gives it, and the result is used unchecked, so the two
    // names must stay the same. The confetti beside it does not pop in.
    PopIn(*celebration->Find("banner"));
}

void BuildingUIControl::EndCelebration() {
    celebration->SetActive(false);
}

MapSelectUI& BuildingUIControl::mapSelection() {
    return *Screens().MapSelectUI;
}

MapUnlockAnnouncement& BuildingUIControl::mapUnlockAnnouncement() {
    return *Screens().MapUnlockAnnouncement;
}

} // namespace game
