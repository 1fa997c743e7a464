/*
 * Shows how far the player has come toward the next special screw, from the level just won. Init
 * finds the span that the level lies in, fills the bar in proportion and, on the last level of the
 * span, stores the next level and the kind of screw in PlayerDataManager. PopupFeature reads those
 * two values to decide whether to open and what to show.
 */
#include "progression/new_screws/new_feature_show.h"

#include "core/player/player_data_manager.h"
#include "progression/new_screws/data_screw_special.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

/// The rest of the bar lies under the screw's picture.
constexpr float kFullFill = 0.8f;
constexpr float kBarWidth = 700;

} // namespace

NewFeatureShow::NewFeatureShow() {
    Sized(720, 160);
    const float visibleWidth = kBarWidth * kFullFill;
    txtHeading = AddCaption(this, "txtHeading", "", 38, palette::kSoftInk)
                     .Pin(Anchor::Left, {0, 58})
                     .Sized(visibleWidth, 54);
    ProgressBar& bar =
        AddChild<ProgressBar>(this, "bar", palette::kConfirm).Pin(Anchor::Left).Sized(kBarWidth, 58);
    imgFill = bar.fill;
    // The right inset is 700 - 560 = 140, which keeps the count clear of the part under the
    // picture.
    txtProgress = bar.label.Stretch({20, -6, kBarWidth - visibleWidth, -6});
    txtProgress->object.name = "txtProgress";
    Slab& imgFeature = AddChild<Slab>(this, "imgFeature", kWhite, 50, 8)
                           .SetGlossy(false)
                           .Pin(Anchor::Right, {0, 6})
                           .Sized(172, 156);
    imgScrewFeature = AddChild<Image>(imgFeature, "imgScrewFeature").Sized(150, 150);
}

void NewFeatureShow::Init(int level) {
    const DataScrewSpecial& screws = PlayerDataManager::DataScrewSpecial();
    // Past the last screw there is nothing to count toward, so the whole bar is hidden.
    object.SetActive(level <= screws.CapLevel);
    if (level > screws.CapLevel) return;

    const ScrewSpecial& screw = screws.GetScrewSpecial(level);
    // With a span from 5 to 12, winning level 8 gives 3 / 7, and winning level 12 gives 7 / 7.
    const int done = level - screw.levelCap;
    const int total = screw.levelUnlock - screw.levelCap;
    txtHeading->SetText(done == total ? "New screw unlocked!" : "Next new screw");
    imgScrewFeature->SetSprite(screw.spriteScrew);
    // The float factor comes first, as done / total alone would be an integer division and stay 0
    // until the end.
    imgFill->SetFillAmount(kFullFill * done / total);
    txtProgress->SetText(fmt::format("{} / {}", done, total));
    if (done != total) return;
    PlayerDataManager::SetLevelShowNewFeature(level + 1);
    PlayerDataManager::SetTypeShowFeature(screw.typeScrewUnlock);
}

} // namespace game
