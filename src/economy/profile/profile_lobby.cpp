/*
 * Shows the player's avatar, flag and name as one lobby button that opens the profile.
 * `UpdateProfile` reads all three afresh from where they are stored, whenever the button is
 * enabled, a skin is equipped, or the name or country is stored.
 */
#include "economy/profile/profile_lobby.h"

#include "core/events/event_broker.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "core/sound/sound_manager.h"
#include "economy/profile/flag_data.h"
#include "economy/profile/profile_helper.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {

// The profile card takes its avatar from here too, so both places show the same equipped bolt.
std::string PlayerAvatarIcon() {
    return PlayerDataManager::DataTexture().GetIconBolt(PlayerDataManager::GetIdEquip(TypeEquipment::BOLT));
}

ProfileLobby::ProfileLobby() {
    Sized(116, 116);
    Slab& tile = AddChild<Slab>(this, "tile", palette::kPanel, 34, 10).SetGlossy(false).Stretch({0, 0, 0, 8});
    playerAvatar = AddChild<Image>(tile, "playerAvatar").At(0, 8).Sized(88, 88);
    playerFlag = AddChild<Image>(tile, "playerFlag").PinCenter(Anchor::TopRight, {-4, -12}).Sized(64, 48);
    Box& tag = AddChild<Box>(tile, "tag", palette::kInk, Box::kRound).PinCenter(Anchor::Bottom, {0, -6});
    txtPlayerName = AddCaption(tag.Sized(156, 40), "txtPlayerName", "", 28, kWhite).Stretch({10, 0});
    // The tag leaves 136 units for the text, while a name may have 16 characters, so long ones
    // have to shrink.
    txtPlayerName->SetShrinkToFit(8);
    ShrinkWhilePressed(*this, tile.object);
}

void ProfileLobby::OnCreate() {
    onClick.Add(this, &ProfileLobby::OnClickBtnProfile);
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &ProfileLobby::UpdateProfile);
    // Raised separately for the name and the country, so one Save in the profile refreshes this
    // button twice.
    ProfileHelper::OnIdentityChanged().Add(this, &ProfileLobby::UpdateProfile);
}

void ProfileLobby::UpdateProfile() {
    txtPlayerName->SetText(ProfileHelper::GetPlayerName());
    playerAvatar->SetSprite(PlayerAvatarIcon());
    playerFlag->SetSprite(FlagData::Get().Of(ProfileHelper::GetPlayerCountry()).picture);
}

void ProfileLobby::OnClickBtnProfile() {
    SoundManager::Instance()->PlaySoundButton();
    Screens().OpenUiProfile();
}

} // namespace game
