#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The player's screw, flag and name in the lobby's corner. It opens the profile.
class ProfileLobby : public Placed<ProfileLobby, Button> {
public:
    ProfileLobby();

    void UpdateProfile();
    void OnClickBtnProfile();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateProfile(); }

    Ref<Label> txtPlayerName;
    Ref<Image> playerAvatar;
    Ref<Image> playerFlag;
};

/// The picture of the screw that the player wears.
std::string PlayerAvatarIcon();

} // namespace game
