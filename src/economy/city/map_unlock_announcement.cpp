/*
 * Builds the popup once and refills it for each town in Open, which checks the index before it
 * changes anything: one outside the table leaves the popup as it was. Both buttons are wired in
 * OnCreate.
 */
#include "economy/city/map_unlock_announcement.h"

#include "core/sound/sound_manager.h"
#include "economy/city/city_maps.h"
#include "economy/city/city_navigation.h"
#include "screens/base/animation_ui_popup.h"
#include "screens/kit/kit.h"

namespace game {

MapUnlockAnnouncement::MapUnlockAnnouncement() {
    Panel& board = BuildPopup("NEW TOWN", {900, 1140});
    board.ribbon.SetTone(palette::kConfirm);
    closeBtn = board.AddCloseButton("closeBtn");
    AddChild<Rays>(board, "rays").At(0, 170).Sized(820, 820);
    icon = AddChild<Image>(board, "icon").At(0, 160).Sized(600, 504);
    mapName = AddHeading(board, "mapName", "", 76).At(0, -180).Sized(760, 110);
    AddBody(board, "txtOpen", "A new town is open to build!", 42).At(0, -265).Wide(760);
    enterBtn = AddChild<SlabButton>(board, "enterBtn", "ENTER").Pin(Anchor::Bottom, {0, 60}).Sized(480, 150);
    animationPopup->objShowup = {icon->object, mapName->object};
    animationPopup->boardButton = enterBtn->object;
}

void MapUnlockAnnouncement::OnCreate() {
    CloseOnClick(*closeBtn);
    enterBtn->onClick.Add(this, &MapUnlockAnnouncement::EnterWorld);
}

void MapUnlockAnnouncement::Open(int index) {
    const auto& maps = CityMaps::Get().maps;
    if (index < 0 || index >= std::ssize(maps)) return;
    // Kept for EnterWorld, which runs on a later click and receives no index.
    mapIndex = index;
    icon->SetSprite(maps[index].icon);
    mapName->SetText(maps[index].name);
    // Showing it again replays the animation, which runs as the object is activated.
    if (IsShow()) Show(false);
    // Comes after the picture and the name are set, so the popup appears with the new town's
    // content.
    Show(true, true);
}

void MapUnlockAnnouncement::Close() {
    OnBackPressed();
}

void MapUnlockAnnouncement::EnterWorld() {
    SoundManager::Instance()->PlaySoundButton();
    // If LoadMap returns false the popup stays open, and the player can press again or close it.
    if (CityNavigation::Get().LoadMap(mapIndex)) Show(false);
}

} // namespace game
