/*
 * Draws one island of the level map and the stars its level was won with. LevelItem::Init compares
 * its level with the displayed stage: passed levels show their score as stars, and later ones may
 * carry a chest mark. Stars::Init sets the stars at once, and Stars::Play clears them through it
 * before fading them in.
 */
#include "progression/level_chest/level_item.h"

#include "core/flow/stage_data.h"
#include "economy/profile/profile_helper.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"

namespace game {

Stars::Stars() {
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        stars.emplace_back(AddChild<Image>(this, "star", "icons/star")
                               .At(side * 76, side == 0 ? 16 : 0)
                               .Sized(84, 84)
                               .Turned(side * -14));
    }
}

void Stars::Init(int star) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        // A fade still running or waiting from Play would overwrite the alpha set here.
        KillTweens(stars[i]->object);
        stars[i]->SetAlpha(i < star ? 1 : 0);
    }
}

void Stars::Play(int count) {
    Init(0);
    for (int i = 0; i < count && i < std::ssize(stars); ++i)
        TweenFade(*stars[i], 1, 0.15f).SetDelay(0.15f + 0.2f * i).Unscaled();
}

LevelItem::LevelItem() {
    AddChild<Image>(this, "island", "win_streak/island").At(0, -46).Sized(380, 236);
    txtLevel = AddChild<Pill>(this, "plate", "").At(0, -62).Sized(230, 56).label;
    txtLevel->object.name = "txtLevel";
    StarLevel = AddChild<Stars>(this, "StarLevel").At(0, 44);
    reward = AddChild<Image>(this, "reward", "chests/gold").At(120, 66).Sized(136, 136).object;
}

void LevelItem::Init(int level) {
    object.SetActive(level > 0);
    if (level <= 0) return;
    const int current = StageData::DisplayStage();
    txtLevel->SetText(fmt::format("LEVEL {}", level));
    StarLevel->object.SetActive(level < current);
    if (level < current) StarLevel->Init(ProfileHelper::GetLevelScore(level));
    // With kChestEvery at 5 this marks levels 6, 11, 16 and so on while they lie ahead; at stage 6
    // the mark on 6 goes.
    reward->SetActive(level % kChestEvery == 1 && level > current);
}

} // namespace game
