#include <string>

#include "drive/arena_entry.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "gallery/gallery.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/input/controls_hint.h"
#include "modes/character/round/character_round.h"
#include "modes/character/round/shoulder_camera.h"
#include "platform/storage/preferences.h"

// Every arena of the list from high above, to look its room and its toys over at once, and the view of a
// player hiding in a closet.
namespace game {
namespace {

/// The round's camera, taken from the player's shoulder to a height from which the whole room shows.
void LookDownOnTheRoom() {
    CharacterArena& arena = CharacterRound::Instance()->Arena();
    Camera& camera = *arena.ViewCamera();
    if (auto* follow = camera.object.Get<ShoulderCamera>()) follow->SetEnabled(false);
    const ArenaShape& shape = arena.Shape();
    const float reach = std::max(shape.width, shape.depth);
    // Outside the house's south wall, which shows only its inner face, so that the camera looks in through
    // it.
    const Vec3 at(0, reach * 1.5f, -shape.depth / 2 - 3.5f);
    camera.object.SetPosition(at).SetRotation(LookAlong(Vec3(0, 0, -reach * 0.05f) - at));
}

GalleryEntry::Definition RoomEntry(int won) {
    return {.name = "CharacterRound_room" + std::to_string(won + 1),
            .open =
                [won](Driver& driver) {
                    EnterArena(driver, won);
                    LookDownOnTheRoom();
                },
            .settle = 0.5};
}

const GalleryEntry rooms[] = {GalleryEntry(RoomEntry(0)), GalleryEntry(RoomEntry(1)),
                              GalleryEntry(RoomEntry(2)), GalleryEntry(RoomEntry(3)),
                              GalleryEntry(RoomEntry(4)), GalleryEntry(RoomEntry(5)),
                              GalleryEntry(RoomEntry(6)), GalleryEntry(RoomEntry(7))};

/// Stepped into the first closet of the first arena and turned to look out of it, as a player hides.
const GalleryEntry hiding(
    {.name = "CharacterRound_hiding",
     // A player who has played before, whom the controls hint no longer greets.
     .prepare = [] { platform::Preferences::SetInt(ControlsHint::kShownKey, 1); },
     .open =
         [](Driver& driver) {
             EnterArena(driver);
             CharacterRound& round = *CharacterRound::Instance();
             const ArenaLayout::Closet& closet = round.Layout().closets.at(0);
             PlayerWithHealth& player = round.Arena().Player();
             player.NavMeshAgent().Warp(closet.at);
             player.object.SetRotation(FromEuler({0, Degrees(std::atan2(closet.open.x, closet.open.z)), 0}));
         },
     .settle = 1.5});

} // namespace
} // namespace game
