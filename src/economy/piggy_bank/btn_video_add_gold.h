#pragma once

#include "screens/kit/buttons.h"

namespace game {

/// Drops tickets into the piggy bank for a video.
class BtnVideoAddGold : public Placed<BtnVideoAddGold> {
public:
    BtnVideoAddGold();

    void Init();
    void OnClickBtnAddGold();
    void OnRewardVideo();
    void UpdateSections();
    void SetTextTime();

    /// When the last video was watched.
    static DateTime GetTimeAddGold();
    static void SetTimeAddGold(DateTime time);

    /// The wait between two videos, which nothing enforces at present.
    float HOUR_DURATION = 1;
    bool isWaiting = false;

private:
    SlabButton& btnVideoAddGold;
    Ref<Object> videoSection;
    Ref<Object> timeSection;
    Ref<Label> txtAddCoin;
    Ref<Label> txtTime;
    /// Since the last video.
    int second = 0;
};

/// "1h 2m", "2m 5s" or "59s".
std::string PiggyTimeText(int64_t seconds);

} // namespace game
