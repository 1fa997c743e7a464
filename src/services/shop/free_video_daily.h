#pragma once

#include "core/rewards/reward_records.h"
#include "engine/ui/widget.h"
#include "screens/kit/widgets_fwd.h"

namespace game {

/// The shop's first row: one gift a calendar day for a video.
class FreeVideoDaily final : public Placed<FreeVideoDaily> {
public:
    FreeVideoDaily();

    static bool IsAvailable();

    void Init();
    void OnClickBtnReward();
    void ClaimReward(int status);

private:
    InfoPackage pack;
    Ref<Button> btnReward;
    Ref<Label> txtTime;
    Ref<Badge> notice;
};

/// A dot on its parent's corner, such as the shop's tab, while the day's gift is waiting.
class FreeVideoNotification final : public Placed<FreeVideoNotification> {
public:
    FreeVideoNotification();

private:
    void OnEnable() override;
    void OnUpdate() override;

    Badge& imgNoti;
};

} // namespace game
