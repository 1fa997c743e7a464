/*
 * Builds a small model of a board once, with a background, a panel and two tilted plates that hold
 * two screws each. The constructor leaves the pictures blank, so Refresh must follow it, and must
 * be called again after a change of skin.
 */
#include "economy/skin_shop/skin_preview.h"

#include "core/player/player_data_manager.h"
#include "economy/profile/profile_lobby.h"
#include "puzzle/look/skin_data.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

Sprite WornPicture(TypeEquipment kind, const std::vector<PictureSkin>& skins) {
    const int id = PlayerDataManager::GetIdEquip(kind);
    // An id outside the list, such as -1, or 12 in a list of 12, falls back to skin 0. The list
    // must therefore hold at least one skin.
    return skins[id >= 0 && id < std::ssize(skins) ? id : 0].picture;
}

} // namespace

SkinPreview::SkinPreview() {
    // The frame hides the picture's square corners.
    AddChild<Slab>(this, "frame", palette::kTray, 40).SetGlossy(false).Stretch();
    background = AddChild<Image>(this, "background", Sprite(), ImageMode::Cover).Stretch(14);
    AddChild<Box>(this, "edge", palette::kTray.Lighter(0.2f), 40).SetStroke(18).Stretch();
    panel = AddChild<Image>(this, "panel").At(0, -4).Sized(320, 338);

    const auto addPlate = [this](Color color, Vec2 position, float degrees) {
        Box& plate = AddChild<Box>(this, "plate", color.WithAlpha(0.6f), Box::kRound);
        plate.At(position).Sized(270, 104).Turned(degrees);
        AddChild<Box>(plate, "border", kWhite.WithAlpha(0.8f), Box::kRound).SetStroke(5).Stretch();
        // The screws are children of the plate, placed 82 to either side of its middle, so they
        // tilt with it.
        for (const float x : {-82.0f, 82.0f})
            screws.emplace_back(AddChild<Image>(plate, "screw").At(x, 0).Sized(92, 92));
    };
    addPlate(Color::Hex(0xFF8FB1), {0, 66}, 9);
    addPlate(Color::Hex(0x6C9BF2), {0, -62}, -7);
}

void SkinPreview::Refresh() {
    background->SetSprite(WornPicture(TypeEquipment::BG, BackgroundSkins()));
    panel->SetSprite(WornPicture(TypeEquipment::PANEL, PanelSkins()));
    for (Image* screw : screws) screw->SetSprite(PlayerAvatarIcon());
}

} // namespace game
