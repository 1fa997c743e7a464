/*
 * Lets the chest's animation drive the opening: an event in a clip reveals the gifts, and the end
 * of the opening clip finishes it.
 */
#include "progression/win_streak/popup_open_chest_winstreak.h"

#include "engine/animation/animator.h"
#include "progression/rewards/chest_figure.h"

namespace game {

PopupOpenChestWinstreak::PopupOpenChestWinstreak() {
    skeleton->animator.onEvent.Add(this, &PopupOpenChestWinstreak::AniEvent);
    skeleton->animator.onComplete.Add(this, [this](const AnimationClip& clip) {
        // Other clips that end are ignored.
        if (clip.Name() == aniOpenName()) OnAniDone();
    });
}

void PopupOpenChestWinstreak::Init(const InfoPackage& data, const std::string& titleText) {
    skeleton->animator.SetSkin(data.name);
    PopupOpenChestBonusLevel::Init(data, titleText);
}

} // namespace game
