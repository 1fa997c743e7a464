/*
 * Builds the button and the two corner badges of a booster, and answers what is asked before a
 * use: whether the stored free use is open and whether the round is still undecided. The free use
 * is kept in the preferences under the caller's key, not in the button.
 */
#include "modes/character/boosters/booster_face.h"

#include "core/flow/level_manager.h"
#include "platform/storage/preferences.h"
#include "screens/kit/kit.h"

namespace game {

BoosterFace AddBoosterFace(ParentObject parent, Sprite picture, std::string name, Color tone) {
    SlabButton& button = AddChild<SlabButton>(parent, "btnApply", "", tone).Stretch();
    AddChild<Image>(button.face, "picture", picture).At(0, 18).Sized(124, 124);
    AddHeading(button.face, "caption", std::move(name), 32, OutlineOn(tone)).At(0, -66).Sized(160, 40);
    Badge& video = AddChild<Badge>(parent, "videoIcon", "", palette::kVideo)
                       .Pin(Anchor::TopRight, {14, 14})
                       .Sized(64, 64);
    AddChild<Image>(video, "sign", "glyphs/video").Sized(40, 40);
    // Pinned to the same corner as the video badge, so it starts hidden and ShowNextUse shows one
    // of the two.
    Badge& count =
        AddChild<Badge>(parent, "freeUses", "1").Pin(Anchor::TopRight, {14, 14}).Sized(64, 64).Hidden();
    return {button, video.object, count};
}

void BoosterFace::ShowNextUse(bool free) const {
    freeUses->object.SetActive(free);
    videoIcon->SetActive(!free);
}

bool IsFreeUseOpen(std::string_view key) {
    const std::optional<platform::PreferenceValue> value = platform::Preferences::Find(key);
    if (!value) return true;
    // Null for a value that is not an int, so a stored text reads as used.
    const int* number = std::get_if<int>(&*value);
    return number && *number == 0;
}

void MarkFreeUseTaken(std::string_view key) {
    platform::Preferences::SetInt(key, 1);
}

bool IsRoundUndecided() {
    const LevelManager* level = LevelManager::Instance();
    return !level || level->Result() == LevelResult::NotDecided;
}

} // namespace game
