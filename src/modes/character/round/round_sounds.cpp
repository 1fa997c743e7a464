/*
 * Listens to the arena's figures and turns their movement, attack clips, hits and deaths into
 * sound effects. OnStart picks the arena, gives each figure a walker with its own audio source,
 * and subscribes to the events. From then on OnUpdate measures the ground each figure covers and
 * triggers steps, while the event handlers play the rest. The kill and hit handlers share a flag
 * that lasts no longer than one update.
 */
#include "modes/character/round/round_sounds.h"

#include <array>
#include <cmath>

#include "core/flow/game_manager.h"
#include "core/flow/level_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "modes/character/arena/character_arena.h"
#include "modes/character/character/player_with_health.h"
#include "modes/character/roles/role_data.h"
#include "modes/character/round/character_round.h"

namespace game {
namespace {

// Step binds one reference to either this array or the far one, so both must keep the same number
// of clips.
constexpr std::array kSteps{"step_1", "step_2", "step_3"};
constexpr std::array kFarSteps{"step_far_1", "step_far_2", "step_far_3"};
/// A slight change of pitch on each step, on top of the change of clip.
constexpr std::array kStepPitches{1.0f, 0.93f, 1.05f, 0.97f};

// Height is left out, so rising or falling adds nothing to a stride and does not put a figure out
// of hearing.
float Flat(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

void Play(std::string_view clip, float pitch = 1) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayFxSound(AudioClip(std::string(clip)), pitch);
}

} // namespace

std::string_view RoundSounds::AttackSound(std::string_view weapon) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kByWeapon{{
        {"character/weapons/bat", "weapon_swing"},
        {"character/weapons/hammer", "swing_hammer"},
        {"character/weapons/blaster", "shot_blaster"},
        {"character/weapons/water_gun", "shot_water"},
        {"character/weapons/popper", "shot_popper"},
    }};
    for (const auto& [model, sound] : kByWeapon) {
        if (model == weapon) return sound;
    }
    // Bare hands, or a weapon made after this table: a swipe.
    return "swing_paw";
}

void RoundSounds::OnStart() {
    // The round that this stands beside, or else the last arena built.
    const CharacterRound* round = object.Get<CharacterRound>();
    arena = round ? &round->Arena() : CharacterArena::Instance();
    if (!arena) return;
    for (const CharacterArena::Figure& entry : arena->Figures()) {
        Character* figure = entry.character.Get();
        if (!figure) continue;
        AudioSource& source = object.CreateChild("steps").Add<AudioSource>();
        // Starting from the present position keeps the first update from counting the distance
        // from the origin as walked.
        walkers.push_back({figure, &source, figure->object.Position()});
        if (Animator* animator = figure->AliveAnimator()) {
            animator->onClipStarted.Add(
                this, [this, figure](const AnimationClip& clip) { OnAttack(*figure, clip.Name()); });
        }
    }
    arena->Player().OnGetHit.Add(this, [this](PlayerWithHealth&) { OnPlayerHit(); });
    // These two events belong to the class rather than to one figure, so the handlers themselves
    // check that the victim concerns this arena.
    Character::OnKill().Add(this, &RoundSounds::OnKill);
    Character::OnDie().Add(this, &RoundSounds::OnDie);
}

bool RoundSounds::IsPlaying() const {
    const GameManager* manager = GameManager::Instance();
    // Without a game manager the arena counts as in play, and without a level manager the result
    // counts as undecided.
    if (!manager) return true;
    const LevelManager* level = manager->CurrentLevelManager();
    return manager->CurrentGameState() == GameState::IN_GAME &&
           (!level || level->Result() == LevelResult::NotDecided);
}

bool RoundSounds::IsHeard(const Character& figure) const {
    return figure.IsPlayer() || Flat(figure.object.Position(), arena->Player().object.Position()) <= kHearing;
}

void RoundSounds::OnUpdate() {
    if (!arena) return;
    // Cleared on each update, so that a kill that led to no hit cannot turn a later zone hit into
    // a bonk.
    struckByFigure = false;
    const bool playing = IsPlaying();
    for (Walker& walker : walkers) {
        Character* figure = walker.figure.Get();
        if (!figure) continue;
        const Vec3 at = figure->object.Position();
        // What a figure is carried (a warp, a respawn) or walks outside play is no step.
        if (playing && figure->IsAlive()) walker.walked += Flat(at, walker.last);
        // Moves on even when nothing was counted, so ground covered while dead or out of play is
        // not added in one jump later.
        walker.last = at;
        if (walker.walked < kStride) continue;
        // Keeps the remainder but plays one step at most: 1.9 metres leaves 0.3, not two steps.
        // The stride is used up even when the figure is too far away to be heard.
        walker.walked = std::fmod(walker.walked, kStride);
        if (IsHeard(*figure)) Step(walker);
    }
}

void RoundSounds::Step(Walker& walker) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound || !walker.source) return;
    const int step = walker.steps++;
    const bool own = walker.figure->IsPlayer();
    const auto& clips = own ? kSteps : kFarSteps;
    // A figure 3.5 metres away gives 0.5, and so a gain of 0.325, halfway between the near and far
    // gains.
    const float away = Flat(walker.figure->object.Position(), arena->Player().object.Position()) / kHearing;
    // Four pitches against three clips make the same pairing return only after twelve steps.
    walker.source->pitch = kStepPitches[step % kStepPitches.size()];
    sound->PlayFxSound(AudioClip(clips[step % clips.size()]), *walker.source,
                       own ? 1 : std::lerp(kNearStepGain, kFarStepGain, std::min(away, 1.0f)));
}

void RoundSounds::OnAttack(Character& figure, std::string_view clip) {
    // Only play strikes, so a blow that ends the round is still heard as its clip starts a frame later.
    if (!clip.starts_with("attack") || clip == "attackRecover" || !IsHeard(figure)) return;
    const RoleEntry* entry = RoleTable::Find(figure.GetRole());
    // A role without a table entry passes an empty name, which matches no weapon and falls back to
    // the swipe.
    Play(AttackSound(entry ? std::string_view(entry->weapon) : std::string_view()));
}

void RoundSounds::OnKill(Character&, Character& victim) {
    // Has to run before OnPlayerHit for the same blow, or the hit is heard as a zone's.
    if (arena && &victim == &arena->Player()) struckByFigure = true;
}

void RoundSounds::OnPlayerHit() {
    // The exchange uses the flag up, so a second hit in the same frame needs its own kill event to
    // sound like a blow.
    Play(std::exchange(struckByFigure, false) ? "hit_bonk" : "zone_buzz");
}

void RoundSounds::OnDie(Character& victim, Character*) {
    if (!arena || victim.IsPlayer() || !victim.object.IsInside(arena->object)) return;
    Play("paint_splat");
}

} // namespace game
