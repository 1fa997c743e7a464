#pragma once

#include <deque>

#include "core/scene/singleton.h"
#include "core/sound/sound_data.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class LevelResult;
enum class WeaponType;

enum class TypeSoundIngame { NONE, PICK_COIN, COLLECT_SPEED, COLLECT_KEY, MILK };

/// The character mode's cheers for one kill, and for several at once.
enum class SingleKill { GOOD, GREAT, PERFECT, TOTAL };
enum class MultiKill { DOUBLE_KILL, MULTI_KILL, ULTRA_KILL };

/// Plays the music and every sound event, and applies the player's sound settings. A value or an index
/// that has no sound throws std::out_of_range.
class SoundManager : public Singleton<SoundManager> {
public:
    enum class GameSound { BGM, BGM_BONUS, BGM_BONUS_2, BGM_BOSS, Footstep, Spin, Lobby, Sleep, Putdown };
    enum class Other { MineExplode, TeleportIn, TeleportOut, WeaponTake };
    enum class BreakableObjectSound { pots, stone, chest, tree };
    enum class Cinematic { DragonAppear, DragonTakePrincess, GateOpen };

    static constexpr SingletonAttribute kSingleton{"SoundManager", true};

    SoundManager();

    void SettingFxSound(bool on);
    void SettingMusic(bool on);
    bool IsOnVibration() const;

    /// On the next of the rotating sources, over whatever else is sounding.
    void PlayFxSound(const AudioClip& clip, float clipPitch = 1);
    /// In place of what the source was playing, at `gain` (0..1) of the effects' volume.
    void PlayFxSound(const AudioClip& clip, AudioSource& source, float gain = 1);

    void PlayFxSound(GameSound sound);
    void PlayFxSound(LevelResult result);
    void PlayFxSound(TypeSoundIngame sound);
    void PlayFxSound(SingleKill cheer);
    void PlayFxSound(MultiKill cheer);
    void PlayFxSound(Other sound) { PlayFxSound(sound, fxSound); }
    void PlayFxSound(Cinematic sound) { PlayFxSound(sound, fxSound); }
    void PlayFxSound(BreakableObjectSound sound) { PlayFxSound(sound, fxSound); }
    void PlayFxSound(Other sound, AudioSource& source);
    void PlayFxSound(Cinematic sound, AudioSource& source);
    void PlayFxSound(BreakableObjectSound, AudioSource&) { PlayFxSound(soundData.ObjectBroken); }

    /// Music fades out.
    void StopSound(GameSound sound);
    void StopSound(Other sound);
    void StopSound(LevelResult) { StopFxSound(); }
    void StopSound(WeaponType) { StopFxSound(); }
    void StopSound(TypeSoundIngame) { StopFxSound(); }
    void StopFxSound();

    /// Fades in and loops.
    void PlayBGM(const AudioClip& track);
    /// One of the levels' tracks plays, and is not fading out.
    bool IsLevelMusicPlaying() const;
    void PlayBGM(int index) { PlayBGM(soundData.AudioBgs.at(index)); }

    /// Without a clip, the one it played last.
    void PlayFootStep(const AudioClip& clip = {});
    void StopFootStep();

    /// With a short vibration.
    void PlaySoundButton();
    void PlayInvalidSound() { PlayFxSound(soundData.AudioClickBtn); }
    void PlaySoundFewTimeLeft();
    void PlaySoundCollectible(TypeSoundIngame type) { PlayFxSound(type); }

    // Buttons and results.
    void PlaySoundRevive() { PlayFxSound(soundData.AudioRevive); }
    void PlaySoundReward() { PlayFxSound(soundData.AudioReward); }
    void PlaySoundSpin() { PlayFxSound(soundData.AudioSpinWheel); }
    void PlayAudioWinMidgame() { PlayFxSound(soundData.AudioWinMid); }
    void PlaySoundRoundWon() { PlayFxSound(soundData.AudioWin); }
    void PlaySoundRoundLost() { PlayFxSound(soundData.AudioLose); }
    void PlayHardLevel() { PlayFxSound(soundData.HardLevel); }
    void PlaySoundPurchase() { PlayFxSound(soundData.Purchase); }
    void PlaySoundRobotWrite() { PlayFxSound(soundData.RobotWrite); }
    void PlaySoundStartPlay() { PlayFxSound(soundData.StartPlay); }
    void PlaySoundEndGame() { PlayFxSound(soundData.EndGame); }

    // Rewards.
    void PlayCoinBlastSound() { PlayFxSound(soundData.CoinBlast); }
    void PlayPigBreakSound() { PlayFxSound(soundData.PigBreak); }
    void PlayOpenChestSound() { PlayFxSound(soundData.OpenChest); }
    void PlaySoundChestDrop() { PlayFxSound(soundData.ChestDrop); }
    void PlaySoundChestShow() { PlayFxSound(soundData.ChestShow); }
    void PlaySoundScrewFlyout() { PlayFxSound(soundData.ScrewFlyout); }
    void PlaySoundScrewCollect() { PlayFxSound(soundData.ScrewCollect); }
    void PlaySoundCollectCoin() { PlayFxSound(soundData.CollectCoin); }
    void PlaySoundCollectItem() { PlayFxSound(soundData.CollectItem); }
    void PlaySoundCollectScrewWeekly() { PlayFxSound(soundData.CollectScrewWeekly); }

    // The boards.
    void PlayScrewInSound() { PlayFxSound(soundData.ScrewIn); }
    void PlayScrewOutSound() { PlayFxSound(soundData.ScrewOut); }
    void PlayKeyInSound() { PlayFxSound(soundData.KeyIn); }
    void PlayLibClose() { PlayFxSound(soundData.LibBoxClose); }
    void PlayBoxFlyOut() { PlayFxSound(soundData.BoxFlyOut); }
    void PlayDrillSound() { PlayFxSound(soundData.Drill); }
    void PlayBombExplodeSound() { PlayFxSound(soundData.Explode); }
    void PlayBreakBarSound() { PlayFxSound(soundData.BreakBar); }
    void PlayBreakChainSound() { PlayFxSound(soundData.BreakChain); }
    void PlayBreakGlassSound() { PlayFxSound(soundData.EffectBreakGlass); }

    // Impacts, heard only while a level is being played.
    void PlayWoodFallSound() { PlayInGame(soundData.WoodFall); }
    void PlayChainFallSound() { PlayInGame(soundData.ChainFall); }
    void PlayWoodHitSound() { PlayInGame(soundData.ImpactWood); }
    void PlayChainHitSound() { PlayInGame(soundData.ImpactChain); }
    void PlayWeighHitSound() { PlayInGame(soundData.ImpactWeigh); }

    // Many screws may ask for one of these at once; each is heard at most twice a second.
    void PlayIceBreakSound() { PlayGated(soundData.EffectIce, "sound_ice"); }
    void PlayBombSound() { PlayGated(soundData.EffectBoom, "sound_boom"); }
    void PlaySoundHatchOpen() { PlayGated(soundData.HatchOpen, "sound_hatch_open"); }
    void PlaySoundHatchClose() { PlayGated(soundData.HatchClose, "sound_hatch_close"); }

    // These rise when they follow one another quickly.
    void PlayFallSuccessSound();
    void PlaySoundBarDrop();
    void PlayStarCollectedSound(int stars, float intervalSeconds);

    // The character mode's voices.
    void PlayKillAdlibSound(int index) { PlayFxSound(soundData.adlibKills.at(index)); }
    void PlayDieAdlibSound(int index) { PlayFxSound(soundData.adlibDies.at(index)); }
    void PlayAlertAdlibSound(int index) { PlayFxSound(soundData.adlibAlert.at(index)); }

    SoundData& soundData;
    AudioSource& bgMusic;
    AudioSource& fxSound;
    AudioSource& fxSoundFootStep;

private:
    AudioSource& AddSource(std::string name);
    Tween FadeMusic(float from, float to);
    void PlayInGame(const AudioClip& clip);
    void PlayGated(const AudioClip& clip, const char* gate);
    /// Whether the last fall was less than `seconds` ago; this one becomes the last.
    bool NoteFall(float seconds);
    Routine PlayStars(int stars, float intervalSeconds);

    std::deque<AudioSource*> fxSounds; ///< the next to be used first
    float bgVol = 1;
    float musicFade = 1; ///< 0..1, of bgVol
    Tween musicFader;
    /// The music is fading out, to stop.
    bool isMusicStopping = false;
    bool isPlayFootStep = false;
    double timeFall = 0; ///< game time, s
    float pitch = 0;     ///< of the last fall, or the step of the last bar drop
};

} // namespace game
