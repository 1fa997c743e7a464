/*
 * Draws one lane of the race. The constructor fixes what depends on the place, and Init then fills
 * in whichever racer holds that place now, so a lane can pass from one racer to another between
 * calls. SetMascotPosition moves the kart separately.
 */
#include "economy/race/level_racer.h"

#include "core/player/player_data_manager.h"
#include "economy/profile/profile_helper.h"
#include "economy/race/level_race.h"
#include "economy/rankings/name_generator.h"
#include "economy/rankings/simulated_rankings.h"
#include "screens/kit/kit.h"
#include "screens/lobby/mascot_animation.h"

namespace game {
namespace {

// Where the kart stands at the two ends, from the middle of the lane.
constexpr Vec2 kBegin{-250, -22};
constexpr Vec2 kEnd{190, -22};
/// By racer; the player's is first.
constexpr uint32_t kKartColors[] = {0x6BE060, 0xFF5F73, 0xFFC53D, 0x5FC4FF, 0xC58CFF};

} // namespace

LevelRacer::LevelRacer(int place) {
    Sized(880, 168);
    AddChild<Image>(this, "lane", "race/lane").Stretch();
    playerFrame =
        AddChild<Box>(this, "playerFrame", Color::Hex(kKartColors[0]), 36).SetStroke(9).Stretch(-4).object;
    Rect& rank = AddChild(this, "rank").At(-386, 0).Sized(100, 100);
    // Medals go to the places that pay, so each paid place needs its own medal image.
    if (LevelRace::PrizeFor(place) > 0) {
        AddChild<Image>(rank, "medal", fmt::format("icons/medal_{}", place)).Stretch();
    } else {
        AddHeading(rank, "txtRank", std::to_string(place), 60);
    }
    txtLevel = AddCaption(this, "txtLevel", "", 72).At(364, 22).Sized(124, 92);
    txtWordLevel = AddCaption(this, "txtWordLevel", "", 30, palette::kSoftInk).At(364, -38);

    // Mascot and kart hang on one transform, so moving it carries both.
    mascotTransform = AddChild(this, "mascotTransform");
    mascotAnimation = AddChild<MascotAnimation>(mascotTransform, "mascot").At(-8, 22).Sized(84, 84);
    kart = AddChild<Image>(mascotTransform, "kart", "race/kart").At(0, -24);
    txtPlayer = AddHeading(this, "txtPlayer", "", 32).SetAlignment(Anchor::Left).At(-48, 56).Sized(540, 48);
}

// The index also picks the kart's colour, so it must stay within the five entries of kKartColors.
void LevelRacer::Init(int index, int levels, bool isPlayer) {
    txtLevel->SetText(std::to_string(levels));
    txtWordLevel->SetText(levels < 2 ? "Level" : "Levels");
    txtPlayer->SetColor(isPlayer ? Color{0, 1, 0, 1} : kWhite);
    playerFrame->SetActive(isPlayer);
    kart->SetColor(Color::Hex(kKartColors[index]));

    // The moment of joining picks the opponents, so they stay the same for the whole race.
    const DateTime start = LevelRace::GetTimeStartRace();
    // A start at minute 25, second 10 gives opponent 2 the seed 25 + 600 + 6 = 631. Name and
    // avatar share the seed, so they stay paired even when the opponent changes lanes.
    const int seed = start.Minute() + 60 * start.Second() + 3 * index;
    txtPlayer->SetText(index == 0 ? ProfileHelper::GetPlayerName() : NameGenerator::NameFor(seed));
    mascotAnimation->Init(index == 0 ? PlayerDataManager::GetIdEquip(TypeEquipment::BOLT) : AvatarFor(seed));
}

void LevelRacer::SetMascotPosition(float fraction) {
    // A fraction of 0.5 puts the kart at x = -30, and one above 1 stops at the finish.
    mascotTransform->At(Lerp(kBegin, kEnd, Clamp01(fraction)));
}

} // namespace game
