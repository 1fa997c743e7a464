/*
 * Ties each sound event to a clip, or to a list of clips, through default member initialisers, so
 * a new component comes filled in without any setup code. Lists are built from bare names by the
 * private helper Named. The fields are public and not const, so code that holds the component can
 * replace a clip.
 */
#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace game {

/// Which clip goes with each sound event. The clips are made from the recipes in content/sounds.
class SoundData : public Component {
public:
    using Clips = std::vector<AudioClip>;

    // The two sounds of one attack, held together so that a swing cannot be paired with the hit of
    // another entry.
    struct WeaponSound {
        AudioClip swing;
        AudioClip hit;
    };

    // Music.
    Clips AudioLobbys = Named({"music_lobby_1", "music_lobby_2"});
    // Valid indices are 0 to 2; code that picks one should go by the size of the list, so that
    // tracks can be added here.
    Clips AudioBgs = Named({"music_level_1", "music_level_2", "music_level_3"});

    // Buttons and results.
    AudioClip AudioClickBtn{"click"};
    // The text in braces names the clip, and the field's own name plays no part in it. A field can
    // be renamed freely, but a changed text asks for a different sound.
    AudioClip AudioRevive{"revive"};
    AudioClip AudioReward{"reward"};
    AudioClip AudioSpinWheel{"spin_wheel"};
    AudioClip AudioWinMid{"win_mid"};
    AudioClip AudioWin{"win"};
    AudioClip AudioLose{"lose"};
    AudioClip AudioOverTime{"over_time"};
    AudioClip HardLevel{"hard_level"};
    AudioClip Purchase{"purchase"};
    AudioClip RobotWrite{"robot_write"};
    AudioClip StartPlay{"start_play"};
    AudioClip EndGame{"end_game"};

    // Rewards.
    AudioClip CoinBlast{"coin_blast"};
    AudioClip PigBreak{"pig_break"};
    AudioClip StarCollected{"star_collected"};
    AudioClip OpenChest{"open_chest"};
    AudioClip ChestDrop{"chest_drop"};
    AudioClip ChestShow{"chest_show"};
    AudioClip ScrewFlyout{"screw_flyout"};
    AudioClip ScrewCollect{"screw_collect"};
    AudioClip CollectCoin{"collect_coin"};
    AudioClip CollectItem{"collect_item"};
    AudioClip CollectScrewWeekly{"collect_screw_weekly"};

    // The boards.
    AudioClip ScrewIn{"screw_in"};
    AudioClip ScrewOut{"screw_out"};
    AudioClip KeyIn{"key_in"};
    // The field and its clip are spelled differently, so a search for one does not lead to the
    // other.
    AudioClip LibBoxClose{"lid_close"};
    AudioClip BoxFlyOut{"box_fly_out"};
    AudioClip Drill{"drill"};
    AudioClip Explode{"explode"};
    AudioClip BreakBar{"break_bar"};
    AudioClip BreakChain{"break_chain"};
    AudioClip EffectBreakGlass{"break_glass"};
    AudioClip EffectBoom{"boom"};
    AudioClip EffectIce{"ice"};
    AudioClip HatchOpen{"hatch_open"};
    AudioClip HatchClose{"hatch_close"};
    AudioClip WoodFall{"wood_fall"};
    AudioClip ChainFall{"chain_fall"};
    AudioClip ImpactWood{"impact_wood"};
    AudioClip ImpactChain{"impact_chain"};
    AudioClip ImpactWeigh{"impact_weigh"};
    AudioClip FallSuccess{"fall_success"};
    AudioClip BarDrop{"bar_drop"};
    Clips BarFalls = Named({"bar_fall_1", "bar_fall_2", "bar_fall_3", "bar_fall_4", "bar_fall_5"});
    // These are different sounds and not variants of one, so the order matters to code that picks
    // by index.
    Clips ListAudioCollects = Named({"pick_coin", "collect_speed", "collect_key", "milk"});

    // The character mode.
    Clips AudioSingleKills = Named({"cheer_good", "cheer_great", "cheer_perfect", "cheer_total"});
    Clips AudioMultiKills = Named({"cheer_double", "cheer_multi", "cheer_ultra"});
    Clips CinematicAudioClips = Named({"dragon_appear", "dragon_take_princess", "gate_open"});
    // Only the position tells these apart: 0 is the mine, 1 and 2 the teleport in and out, 3 the
    // weapon. A new clip belongs at the end, as one put in earlier would shift the rest.
    Clips Others = Named({"mine_explode", "teleport_in", "teleport_out", "weapon_take"});
    // A list even with a single entry, so that variants can be added without changing the field's
    // type.
    Clips adlibKills = Named({"adlib_kill"});
    Clips adlibDies = Named({"adlib_die"});
    Clips adlibAlert = Named({"adlib_alert"});
    // The outer braces are the vector and the inner ones a single WeaponSound, filled in the order
    // of its fields: swing, then hit. Another weapon takes another inner pair.
    std::vector<WeaponSound> AudioAttacks{{AudioClip("weapon_swing"), AudioClip("weapon_hit")}};
    AudioClip reloadGun{"reload"};
    AudioClip AudioRoundWin{"round_win"};
    AudioClip AudioRoundLose{"round_lose"};
    AudioClip ObjectBroken{"object_broken"};

private:
    // The range constructor makes one AudioClip from each name and keeps their order. Being
    // static, it needs nothing from the object, whose fields are still being initialised when they
    // call it.
    static Clips Named(std::initializer_list<const char*> names) { return Clips(names.begin(), names.end()); }
};

/// Marks an object that makes sounds in a level; it has no behaviour.
class SoundFxIngame : public Component {};

} // namespace game
