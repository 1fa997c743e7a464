// Looking at a character-mode round; no time passes.

#include "core/flow/level_manager.h"
#include "drive/command.h"
#include "economy/profile/profile_helper.h"
#include "engine/render/camera.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/health.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/cone/field_of_view.h"
#include "modes/character/round/character_round.h"

namespace game {
namespace {

double ToTenths(float value) {
    // Divides as a double, so that 12.34 becomes 123 and then 12.3, without the stray digits of a
    // widened float.
    return RoundToInt(value * 10) / 10.0;
}

// Adds to the given record where a figure appears on the screen, aiming one unit above its
// position. Without a round or a view camera both coordinates are 0, which looks the same as a
// real place at the origin.
Json ScreenPlace(Json record, Vec3 at) {
    const CharacterRound* round = CharacterRound::Instance();
    const Camera* view = round ? round->Arena().ViewCamera() : nullptr;
    const Vec3 screen = view ? view->WorldToScreen(at + Vec3(0, 1, 0)) : Vec3(0);
    return record.Set("x", ToTenths(screen.x)).Set("y", ToTenths(screen.y));
}

void Arena(Driver&, Arguments&, Json& answer) {
    const CharacterRound* round = CharacterRound::Instance();
    if (!round) throw DriverError("no arena round is loaded");
    const CharacterArena& arena = round->Arena();
    PlayerWithHealth& player = arena.Player();
    Json hero = ScreenPlace(Json::Object(), player.object.Position());
    answer.Set("player", hero.Set("health", player.CurrentHealth()).Set("kills", round->Kills()));
    answer.Set("timeLeft", ToTenths(round->TimeLeft()));
    const LevelManager* level = LevelManager::Instance();
    const LevelResult result = level ? level->Result() : LevelResult::NotDecided;
    // Null while the round is undecided, and also when there is no level manager to ask.
    answer.Set("result", result == LevelResult::NotDecided ? Json() : Json(EnumName(result)));
    FieldOfView& cone = arena.ConeOf(player);
    Json figures = Json::Array();
    for (const auto& figure : arena.Figures()) {
        const Character* character = figure.character.Get();
        // Figures whose character is gone are left out, as is the player, who has a record above.
        // Dead ones stay in the list, with `alive` false.
        if (!character || character->IsPlayer()) continue;
        // Asks what the player's cone holds at the moment, matching by identity, rather than
        // working out angles and distances anew.
        const bool seen = std::ranges::any_of(
            cone.Characters(), [&](const Ref<Character>& held) { return held.Get() == character; });
        figures.Add(ScreenPlace(Json::Object()
                                    .Set("name", NameUtil::GetName(*character))
                                    .Set("role", EnumName(character->GetRole()))
                                    .Set("alive", character->IsAlive())
                                    .Set("frozen", character->IsFreeze())
                                    .Set("inCone", seen),
                                character->object.Position()));
    }
    answer.Set("figures", figures);
}

} // namespace

Commands ArenaCommands() {
    return {{"arena", Arena}};
}

} // namespace game
