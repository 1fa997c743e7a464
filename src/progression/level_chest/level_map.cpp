/*
 * Builds a strip of sixteen islands and moves the avatar along it. Init must run first: it picks
 * the island for the displayed stage, numbers the others around it and scrolls there.
 * PlayAnimation then puts the avatar back one island, plays that island's stars and starts Hop,
 * which brings it forward again. currentIndex ties the three together.
 */
#include "progression/level_chest/level_map.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/statistics/statistic.h"
#include "economy/profile/profile_helper.h"
#include "progression/level_chest/end_level_chest_data.h"
#include "progression/level_chest/level_item.h"
#include "screens/kit/kit.h"
#include "screens/lobby/mascot_animation.h"

namespace game {
namespace {

constexpr int kIslands = 16;
constexpr float kIslandPitch = 240;
/// Design pixels to a unit of the camera's height, and to one of the hop's.
constexpr float kCameraScale = 0.1f;
constexpr float kHopScale = 440;

/// The zigzag keeps odd levels on the left, whichever level is the current one.
Vec2 PlaceOfIsland(int index) {
    // Index 6 lies at (-215, 0) and index 7 at (215, 240). An index past the last island works
    // too, which the trail needs for its final dots.
    return {index % 2 == 0 ? -215 : 215, (index - 6) * kIslandPitch};
}

/// Near the start of the campaign it looks further up, since there is nothing below.
float CameraHeight(int level) {
    if (GameManager::Instance()->CurrentGameState() == GameState::LOBBY) return 2000;
    return level <= 2 ? 5000 : level == 3 ? 3000 : 1000;
}

} // namespace

LevelMap::LevelMap() {
    AddChild<Box>(this, "sky")
        .SetGradient(Color::Hex(0x5FB8F5), Color::Hex(0xD5FCFD))
        .Stretch(-200)
        .Blocking();
    view = AddChild<ScrollView>(this, "view").Stretch();
    engine::Rect& strip = view->content.Tall(kIslandPitch * (kIslands + 4));
    for (int i = 0; i < kIslands; i += 3) {
        const Vec2 island = PlaceOfIsland(i);
        AddChild<Image>(strip, "cloud", "backdrops/cloud")
            .At(-island.x * 2.1f, island.y + 40)
            .Sized(300, 180);
    }
    for (int i = 0; i < kIslands; ++i) {
        for (const float along : {0.42f, 0.5f, 0.58f}) {
            const Vec2 dot = PlaceOfIsland(i) + (PlaceOfIsland(i + 1) - PlaceOfIsland(i)) * along;
            AddChild<Box>(strip, "trail", kWhite, Box::kRound).At(dot - Vec2(0, 40)).Sized(20, 20);
        }
        levelItems.emplace_back(AddChild<LevelItem>(strip, "levelItem").At(PlaceOfIsland(i)));
    }
    avatar = AddChild<MascotAnimation>(strip, "avatar").Sized(180, 180);
    cam = AddChild(strip, "cam");
}

Vec3 LevelMap::PerchOn(int index) const {
    return levelItems[index]->object.LocalPosition() + Vec3(-14, 90, 0);
}

void LevelMap::Init() {
    const int level = StageData::DisplayStage();
    // A hop left from an earlier showing would go on moving the avatar after it is placed.
    StopAllRoutines();
    avatar->Init(PlayerDataManager::GetIdEquip(TypeEquipment::BOLT));
    // Island 0 must carry an odd level to keep those on the left. Stage 10 takes index 7 and stage
    // 9 index 6, and both number the islands 3 to 18. Stage 1 gives -5 to 10, of which the first
    // six are hidden.
    currentIndex = level % 2 == 0 ? 7 : 6;
    avatar->object.SetLocalPosition(PerchOn(currentIndex));
    for (int i = 0; i < kIslands; ++i) levelItems[i]->Init(level - currentIndex + i);
    // The cam must be placed before the view is asked for the value that shows it. A height of
    // 1000 puts it at 100.
    cam->At(0, CameraHeight(level) * kCameraScale);
    view->SetValue(view->ValueShowing(*cam));
}

void LevelMap::PlayAnimation() {
    // Hop reads its start from the avatar's position, so this has to come before it.
    avatar->object.SetLocalPosition(PerchOn(currentIndex - 1));
    const int levelWon = Statistic::GetField(Statistic::ReplayLevelIndex) + 1;
    levelItems[currentIndex - 1]->StarLevel->Play(ProfileHelper::GetLevelScore(levelWon));
    StopAllRoutines();
    StartRoutine(Hop(0.5f, PerchOn(currentIndex)));
    if (EndLevelChestHelper::Progress() >= EndLevelChestData::Get().Current().Length)
        levelItems[currentIndex]->reward->SetActive(true);
}

Routine LevelMap::Hop(float duration, Vec3 destination) {
    co_await UnscaledSeconds(1);
    if (StageData::DisplayStage() % LevelItem::kChestEvery == 0) {
        Object& chest = *levelItems[currentIndex]->reward;
        ShakeScale(chest, 0.8f, 0.5f, 10, 30).SetEase(Ease::InQuad).Unscaled().OnComplete([&chest] {
            chest.SetActive(false);
        });
    }
    avatar->PlaySpinAnimation();
    const Vec3 start = avatar->object.LocalPosition();
    for (float time = Time::UnscaledDelta(); time < duration; time += Time::UnscaledDelta()) {
        const float t = time / duration;
        // A half sine: nothing at either end, and 0.33 * 440, about 145, in the middle.
        const Vec3 arc(0, std::sin(kPi * t) * 0.33f * kHopScale, 0);
        avatar->object.SetLocalPosition(start + (destination - start) * t + arc);
        co_await NextFrame();
    }
    // The loop ends without a frame at t = 1, so the avatar is set down exactly here.
    avatar->object.SetLocalPosition(destination);
}

} // namespace game
