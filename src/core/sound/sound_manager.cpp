/*
 * Turns sound requests into clips from soundData and plays them on sources made in the
 * constructor. An effect either takes the next source from a ring of six, so that effects can
 * overlap, or takes over a source it is given. Music has a looping source of its own, whose volume
 * is the player's setting times the current fade. Falls and bar drops share pitch and timeFall,
 * and the star sounds start from that same pitch.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/flow/game_enums.h"
#include "core/flow/game_manager.h"
#include "core/sound/vibration_uti.h"
#include "core/statistics/statistic.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using platform::Preferences;

constexpr int kRotatingSources = 6;
constexpr float kMusicFadeSeconds = 1;
constexpr float kGateSeconds = 0.5f;
constexpr float kPitchStep = 0.25f;
constexpr float kHighestFallPitch = 2.5f;
constexpr int kButtonVibrationMs = 40;

template <class Enum>
const AudioClip& ClipFor(const SoundData::Clips& clips, Enum value) {
    return clips.at(static_cast<size_t>(value));
}

template <class Enum>
[[noreturn]] void Reject(std::string_view kind, Enum value) {
    throw std::out_of_range(fmt::format("{} {} is not supported", kind, static_cast<int>(value)));
}

// The volume goes along with the mute because fxSound's volume is read later as the effects'
// volume for sources handed in by callers.
void Switch(AudioSource& source, bool on) {
    source.SetVolume(on ? 1 : 0);
    source.SetMuted(!on);
}

} // namespace

SoundManager::SoundManager()
    : soundData(object.Add<SoundData>()),
      bgMusic(AddSource("bgMusic")),
      fxSound(AddSource("fxSound")),
      fxSoundFootStep(AddSource("fxSoundFootStep")) {
    for (int i = 0; i < kRotatingSources; ++i) fxSounds.push_back(&AddSource("fxSounds"));
    bgMusic.loop = true;
    fxSoundFootStep.loop = true;
    fxSoundFootStep.clip = AudioClip("footstep");

    // At once, because the manager is made by its first caller, whose sound must obey them already.
    SettingFxSound(Preferences::GetInt("SoundSetting", 1) == 1);
    SettingMusic(Preferences::GetInt("MusicSetting", 1) == 1);
    timeFall = Time::Elapsed();
}

AudioSource& SoundManager::AddSource(std::string name) {
    return object.CreateChild(std::move(name)).Add<AudioSource>();
}

void SoundManager::SettingFxSound(bool on) {
    for (AudioSource* source : fxSounds) Switch(*source, on);
    Switch(fxSound, on);
    Switch(fxSoundFootStep, on);
}

// bgVol is stored so that a running fade keeps multiplying by it: switched off at a fade of 0.4,
// the volume is 0 now and at the fade's next step.
void SoundManager::SettingMusic(bool on) {
    bgVol = on ? 1 : 0;
    bgMusic.SetVolume(bgVol * musicFade);
    bgMusic.SetMuted(!on);
}

bool SoundManager::IsOnVibration() const {
    return Preferences::GetInt("OnVibration", 1) == 1;
}

// The source moves from the front to the back, so it comes round again on the sixth call after
// this one. Pitch is set each time, as the source still holds that of its last use.
void SoundManager::PlayFxSound(const AudioClip& clip, float clipPitch) {
    AudioSource* source = fxSounds.front();
    fxSounds.pop_front();
    fxSounds.push_back(source);
    source->pitch = clipPitch;
    source->PlayOneShot(clip);
}

void SoundManager::PlayFxSound(const AudioClip& clip, AudioSource& source, float gain) {
    // Switch left fxSound at 1 or 0, so a gain of 0.5 gives 0.5 with effects on and 0 with them
    // off.
    source.SetVolume(fxSound.Volume() * gain);
    source.clip = clip;
    source.Play();
}

void SoundManager::PlayFxSound(GameSound sound) {
    switch (sound) {
        case GameSound::BGM:
        case GameSound::BGM_BONUS:
        case GameSound::BGM_BONUS_2:
            // A revive asks for it as it begins and again as play goes on, often in one frame.
            if (IsLevelMusicPlaying()) return;
            return PlayBGM(Random::Shared().Pick(soundData.AudioBgs));
        case GameSound::BGM_BOSS:
            return PlayBGM(0);
        case GameSound::Lobby:
            return PlayBGM(Random::Shared().Pick(soundData.AudioLobbys));
        case GameSound::Footstep:
            return PlayFootStep();
        case GameSound::Spin:
            return PlaySoundSpin();
        default:
            Reject("GameSound", sound);
    }
}

void SoundManager::PlayFxSound(LevelResult result) {
    if (result == LevelResult::NotDecided) Reject("LevelResult", result);
    // A character round ends on stings of its own.
    const GameManager* game = GameManager::Instance();
    if (game && game->GameMode() == GameMode::Arena) {
        PlayFxSound(result == LevelResult::Win ? soundData.AudioRoundWin : soundData.AudioRoundLose);
        return;
    }
    PlayFxSound(result == LevelResult::Win ? soundData.AudioWin : soundData.AudioLose);
}

// NONE has no clip, so values shift down by one: PICK_COIN (1) takes clip 0 and MILK (4) clip 3.
// NONE becomes -1, a huge index once cast, and throws.
void SoundManager::PlayFxSound(TypeSoundIngame sound) {
    PlayFxSound(ClipFor(soundData.ListAudioCollects, static_cast<int>(sound) - 1));
}

void SoundManager::PlayFxSound(SingleKill cheer) {
    PlayFxSound(ClipFor(soundData.AudioSingleKills, cheer));
}

void SoundManager::PlayFxSound(MultiKill cheer) {
    PlayFxSound(ClipFor(soundData.AudioMultiKills, cheer));
}

void SoundManager::PlayFxSound(Other sound, AudioSource& source) {
    PlayFxSound(ClipFor(soundData.Others, sound), source);
}

void SoundManager::PlayFxSound(Cinematic sound, AudioSource& source) {
    PlayFxSound(ClipFor(soundData.CinematicAudioClips, sound), source);
}

void SoundManager::StopSound(GameSound sound) {
    switch (sound) {
        case GameSound::BGM:
        case GameSound::Lobby:
            // Set at once, though the source plays on during the fade, so that a level starting
            // now is not told its music is already playing. Fading from musicFade and not from 1
            // avoids a jump when a fade-in is cut short.
            isMusicStopping = true;
            FadeMusic(musicFade, 0).OnComplete([this] { bgMusic.Stop(); });
            return;
        case GameSound::Footstep:
            return StopFootStep();
        case GameSound::Spin:
            return StopFxSound();
        default:
            Reject("GameSound", sound);
    }
}

void SoundManager::StopSound(Other sound) {
    if (sound != Other::MineExplode) Reject("Other", sound);
    StopFxSound();
}

void SoundManager::StopFxSound() {
    fxSound.Stop();
}

bool SoundManager::IsLevelMusicPlaying() const {
    return bgMusic.IsPlaying() && !isMusicStopping &&
           std::ranges::count(soundData.AudioBgs, bgMusic.clip) > 0;
}

void SoundManager::PlayBGM(const AudioClip& track) {
    isMusicStopping = false;
    // Comes before Play, since it sets the volume to 0 right away and kills a fade-out still
    // heading for its Stop.
    FadeMusic(0, 1);
    bgMusic.clip = track;
    bgMusic.Play();
}

// The fade is kept apart from the setting, so that switching the music in mid-fade holds.
Tween SoundManager::FadeMusic(float from, float to) {
    const auto show = [this](float fade) {
        musicFade = fade;
        bgMusic.SetVolume(bgVol * fade);
    };
    show(from);
    musicFader.Kill();
    musicFader = TweenValue(this, from, to, kMusicFadeSeconds, show).Unscaled();
    return musicFader;
}

void SoundManager::PlayFootStep(const AudioClip& clip) {
    // While the steps sound, further calls change nothing, not even the clip, so asking again does
    // not restart the loop. Another clip needs StopFootStep first.
    if (std::exchange(isPlayFootStep, true)) return;
    if (clip) fxSoundFootStep.clip = clip;
    fxSoundFootStep.Play();
}

void SoundManager::StopFootStep() {
    fxSoundFootStep.Stop();
    isPlayFootStep = false;
}

void SoundManager::PlaySoundButton() {
    VibrationUti::Vibrate(kButtonVibrationMs);
    PlayFxSound(soundData.AudioClickBtn);
}

void SoundManager::PlaySoundFewTimeLeft() {
    fxSound.PlayOneShot(soundData.AudioOverTime);
}

void SoundManager::PlayInGame(const AudioClip& clip) {
    const GameManager* game = GameManager::Instance();
    if (game && game->CurrentGameState() == GameState::IN_GAME) PlayFxSound(clip);
}

// The gate is a Statistic field, nonzero while shut: of calls at 0, 0.2 and 0.6 seconds, the first
// and third are heard. The callback keeps the bare pointer, so gate must outlive the wait, as a
// string literal does.
void SoundManager::PlayGated(const AudioClip& clip, const char* gate) {
    if (Statistic::GetField(gate) != 0) return;
    PlayFxSound(clip);
    Statistic::SetField(gate, 1, Statistic::Mode::InStage);
    AfterUnscaled(kGateSeconds, [gate] { Statistic::SetField(gate, 0, Statistic::Mode::InStage); });
}

// The exchange hands back the previous time while storing the present one, so a run lasts as long
// as its gaps stay short. With the last fall at 10.0 and now 10.6, NoteFall(1) is true.
bool SoundManager::NoteFall(float seconds) {
    return Time::Elapsed() - std::exchange(timeFall, Time::Elapsed()) < seconds;
}

// Falls less than a second apart sound at 1, 1.25, 1.5 and so on, up to 2.5 on the seventh; a
// longer gap starts again at 1. The lower bound also lifts a 0 left by a bar drop.
void SoundManager::PlayFallSuccessSound() {
    pitch = NoteFall(1) ? std::clamp(pitch + kPitchStep, 1.0f, kHighestFallPitch) : 1;
    PlayFxSound(soundData.FallSuccess, pitch);
}

void SoundManager::PlaySoundBarDrop() {
    const float lastStep = soundData.BarFalls.size() - 1;
    pitch = NoteFall(2) ? std::min(pitch + 1, lastStep) : 0;
    PlayFxSound(soundData.BarFalls[static_cast<size_t>(pitch)]);
}

void SoundManager::PlayStarCollectedSound(int stars, float intervalSeconds) {
    StartRoutine(PlayStars(stars, intervalSeconds));
}

Routine SoundManager::PlayStars(int stars, float intervalSeconds) {
    // The shared pitch is read for each star but not changed: from 1.5, three stars sound at 1.5,
    // 1.75 and 2.
    for (int star = 0; star < stars; ++star) {
        // The shared pitch is 0 at first and after a first bar drop, which could not be heard.
        PlayFxSound(soundData.StarCollected, std::max(pitch, 1.0f) + kPitchStep * star);
        co_await Seconds(intervalSeconds);
    }
}

} // namespace game
