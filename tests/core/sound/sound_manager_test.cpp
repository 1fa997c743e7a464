/*
 * Checks which sounds the manager plays, at what pitch and when, through the platform's service
 * events. The fixture's tap puts the name of each event in heard and the pitch of sound events in
 * pitches; a test calls the manager, moves time on with RunSeconds and compares the lists in
 * order. The tests of muting and fading read the audio sources themselves instead.
 */
#include "core/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "core/flow/game_enums.h"
#include "core/sound/vibration_uti.h"
#include "engine/audio/audio_source.h"
#include "engine/frames.h"
#include "platform/services/service_event.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using testing::ElementsAre;
using GameSound = SoundManager::GameSound;

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        platform::SetServiceEventTap([this](const platform::ServiceEvent& event) {
            heard.push_back(event.name);
            // std::get throws on another type, so the service is checked before the parameter is
            // read as a pitch.
            if (event.service == "sound") pitches.push_back(std::get<double>(event.params[0].value));
        });
    }
    // The tap captures this, so it must go before the lists do.
    ~SoundTest() override { platform::SetServiceEventTap(nullptr); }

    static SoundManager& Sound() { return *SoundManager::Instance(); }

    std::vector<std::string> heard;
    std::vector<double> pitches;
};

TEST_F(SoundTest, QuickFallsClimbAndAPauseStartsAgain) {
    for (int i = 0; i < 8; ++i) {
        Sound().PlayFallSuccessSound();
        RunSeconds(0.5f);
    }
    // With the last 0.5 s this makes a pause of 1.2 s, enough to drop the pitch from its ceiling
    // of 2.5 back to 1.
    RunSeconds(0.7f);
    Sound().PlayFallSuccessSound();
    EXPECT_THAT(pitches, ElementsAre(1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.5, 1));

    heard.clear();
    for (const float pause : {2.1f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.1f}) {
        RunSeconds(pause);
        Sound().PlaySoundBarDrop();
    }
    EXPECT_THAT(heard, ElementsAre("bar_fall_1", "bar_fall_2", "bar_fall_3", "bar_fall_4", "bar_fall_5",
                                   "bar_fall_5", "bar_fall_1"));
}

TEST_F(SoundTest, StarsStartAtAnAudiblePitch) {
    Sound().PlayStarCollectedSound(3, 0.2f);
    RunSeconds(0.3f);
    EXPECT_THAT(pitches, ElementsAre(1, 1.25));
    RunSeconds(1);
    EXPECT_THAT(pitches, ElementsAre(1, 1.25, 1.5));
}

TEST_F(SoundTest, GatesHoldSoundsBack) {
    // Three bombs 0.3 s apart must give two booms even at scale zero, so the gate cannot count
    // scaled time.
    Time::SetScale(0);
    for (int i = 0; i < 3; ++i) {
        Sound().PlayBombSound();
        Sound().PlayWoodHitSound(); // no level is being played
        RunSeconds(0.3f);
    }
    EXPECT_THAT(heard, ElementsAre("boom", "boom"));
}

TEST_F(SoundTest, SoundOffSilencesEverySourceButTheMusicFromTheFirstCall) {
    // Stored before the manager is first asked for here; no frame is run, so the muting cannot
    // wait for an update.
    platform::Preferences::SetInt("SoundSetting", 0);
    for (const AudioSource* source : Sound().object.GetAllInChildren<AudioSource>()) {
        EXPECT_EQ(source->IsMuted(), source != &Sound().bgMusic) << source->object.name;
    }
}

TEST_F(SoundTest, MusicFadesAndANewTrackOutlivesTheLastOnesStop) {
    const AudioSource& music = Sound().bgMusic;
    Sound().SettingMusic(false);
    Sound().PlayFxSound(GameSound::Lobby);
    RunSeconds(0.5f);
    EXPECT_EQ(music.Volume(), 0);
    Sound().SettingMusic(true);
    RunSeconds(0.5f);
    EXPECT_EQ(music.Volume(), 1);

    Sound().StopSound(GameSound::Lobby);
    // The new track starts right after the stop of the old one, and the 2 s below show that this
    // earlier stop does not end it.
    Sound().PlayFxSound(GameSound::BGM);
    EXPECT_EQ(music.Volume(), 0);
    RunSeconds(2);
    EXPECT_TRUE(music.IsPlaying());

    Sound().StopSound(GameSound::BGM);
    RunSeconds(1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SoundTest, ValuesWithoutASoundAreRejected) {
    EXPECT_THROW(Sound().StopSound(GameSound::BGM_BOSS), std::out_of_range);
    EXPECT_THROW(Sound().PlayFxSound(LevelResult::NotDecided), std::out_of_range);
    EXPECT_THROW(Sound().PlaySoundCollectible(TypeSoundIngame::NONE), std::out_of_range);
}

TEST_F(SoundTest, ButtonsVibrateOnlyWhenThePlayerAllowsIt) {
    VibrationUti::Init();
    Sound().PlaySoundButton();
    VibrationUti::DisableVibration();
    VibrationUti::Init();
    Sound().PlaySoundButton();
    EXPECT_THAT(heard, ElementsAre("vibrate", "click", "click"));
}

} // namespace
} // namespace game
