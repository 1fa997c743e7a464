/*
 * Builds one popup that serves as both settings screen and pause menu, and Open picks the role by
 * changing the title, the Home button, the theme row and the height. Music, sound and vibration
 * taps read the stored setting, invert it and pass it to a setter that updates the switch and the
 * system behind it. Close and BackHome hand their game-flow work to OnBackPressed as a callback.
 * The theme row is run by its own component.
 */
#include "screens/settings/ui_setting.h"

#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration_uti.h"
#include "economy/lives/popup_lose_lives.h"
#include "platform/services/links.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "screens/settings/button_change_theme.h"
#include "services/ads/inter_ingame.h"

namespace game {
namespace {

/// One line of the list: a glyph, a name, and a switch that a tap anywhere on the line flips.
struct SwitchRow {
    // Both are references into widgets owned by the scene, so a row is only a short-lived bundle
    // that the constructor unpacks into its fields.
    Button& button;
    Object& onMark;
};

Box& AddSwitchFace(ParentObject row, std::string name, Color color, Anchor knobSide) {
    Box& track =
        AddChild<Box>(row, std::move(name), color, Box::kRound).Pin(Anchor::Right, {-30, 0}).Sized(170, 84);
    // The inset points inwards from the side the knob is pinned to: 8 from the left edge, or -8
    // from the right.
    const float inset = knobSide == Anchor::Left ? 8 : -8;
    AddChild<Slab>(track, "knob", kWhite, 34, 5).SetGlossy(false).Pin(knobSide, {inset, 2}).Sized(68, 64);
    return track;
}

/// Design pixels: the panel's height with every row, and what one row of the list takes.
constexpr float kHeight = 1060;
// The row height set in AddSwitchRow plus the spacing given to the "switches" column. Change these
// together, or the shortened panel will no longer fit its rows.
constexpr float kRowStep = 136 + 24;

SwitchRow AddSwitchRow(ParentObject list, const std::string& name, std::string text, Sprite glyph) {
    Button& row = AddChild<Button>(list, "btn" + name).Sized(720, 136);
    Box& well = AddWell(row, "well").Stretch();
    AddChild<Image>(well, "glyph", glyph).Colored(palette::kNeutral).Pin(Anchor::Left, {34, 0}).Sized(80, 80);
    AddCaption(well, "label", std::move(text), 52).SetAlignment(Anchor::Left).Stretch({140, 0, 220, 0});
    // This face is never hidden. The "bg" face is added later at the same place, so showing or
    // hiding that one object is enough to flip the switch.
    AddSwitchFace(well, "off", palette::kDisabled, Anchor::Left);
    ShrinkWhilePressed(row, well.object);
    return {row, AddSwitchFace(well, "bg" + name, palette::kConfirm, Anchor::Right).object};
}

void PlayClick() {
    SoundManager::Instance()->PlaySoundButton();
}

} // namespace

UISetting::UISetting() {
    Panel& board = BuildPopup("SETTINGS", {880, kHeight});
    this->board = board;
    txtTitle = board.ribbon.title;
    backButton = btnClose = board.AddCloseButton();

    auto& list = AddChild<ColumnLayout>(board, "switches", 24).Pin(Anchor::Top, {0, -160});
    // The second argument becomes part of the object names, here "btnMusic" and "bgMusic"; the
    // third is the text the player reads.
    const SwitchRow music = AddSwitchRow(list, "Music", "Music", "glyphs/music");
    const SwitchRow sound = AddSwitchRow(list, "Sound", "Sound", "glyphs/sound");
    const SwitchRow vibrate = AddSwitchRow(list, "Vibrate", "Vibration", "glyphs/vibration");
    const SwitchRow theme = AddSwitchRow(list, "ChangeTheme", "Dark board", "glyphs/moon");
    btnMusic = music.button;
    bgMusic = music.onMark;
    btnSound = sound.button;
    bgSound = sound.onMark;
    btnVibrate = vibrate.button;
    bgVibrate = vibrate.onMark;
    btnChangeTheme = theme.button;
    // The component adds its own click listener and keeps its own mark up to date, which is why
    // OnCreate and RestoreSettings do not mention the theme.
    theme.button.object.Add<ButtonChangeTheme>(theme.button, theme.onMark);

    auto& buttons = AddChild<RowLayout>(board, "buttons", 28).Pin(Anchor::Bottom, {0, 100});
    btnHome =
        AddChild<SlabButton>(buttons, "btnHome", "Home", palette::kWarning, "glyphs/home").Sized(346, 126);
    btnRateUs = AddChild<SlabButton>(buttons, "btnRateUs", "Rate us", palette::kNeutral, "glyphs/star")
                    .Sized(346, 126);
}

void UISetting::OnCreate() {
    btnMusic->onClick.Add(this, &UISetting::ToggleMusic);
    btnSound->onClick.Add(this, &UISetting::ToggleSound);
    btnVibrate->onClick.Add(this, &UISetting::ToggleVibrate);
    btnRateUs->onClick.Add(this, &UISetting::Rate);
    btnHome->onClick.Add(this, &UISetting::BackHome);
    btnClose->onClick.Add(this, &UISetting::Close);
    // Brings the switches in line with the stored settings, since the constructor builds every row
    // with its "on" face present.
    RestoreSettings();
}

void UISetting::Open(bool isPause) {
    Show(true, true);
    // Kept for Close, which has to know later in which role the popup was opened.
    isPauseGame = isPause;
    txtTitle->SetText(isPause ? "PAUSE" : "SETTINGS");
    btnHome->object.SetActive(isPause);
    // Outside a pause the row is there whatever the mode. A pause in the arena gives false, and
    // the panel shrinks from 1060 to 1060 - 160 = 900; a pause in any other mode keeps the full
    // height.
    const bool theme = !isPause || GameManager::Instance()->GameMode() != GameMode::Arena;
    btnChangeTheme->object.SetActive(theme);
    // Shorter by the row it leaves out, so that no gap stands between the switches and the buttons.
    board->Tall(theme ? kHeight : kHeight - kRowStep);
    PlayClick();
}

void UISetting::Close() {
    PlayClick();
    OnBackPressed([this] {
        GameManager& game = *GameManager::Instance();
        // Only a pause clears the two flags, so closing the plain settings leaves them as they
        // were. Resume is called in both cases.
        if (isPauseGame) {
            game.SetIsGoHome(false);
            game.SetIsAutoStart(false);
        }
        game.Resume();
    });
}

void UISetting::BackHome() {
    PlayClick();
    OnBackPressed([] {
        GameManager& game = *GameManager::Instance();
        // These two modes stop at the popup and return before Resume and QuitStage. Any other mode
        // resumes, quits the stage and then asks for an interstitial.
        if (game.GameMode() == GameMode::Campain || game.GameMode() == GameMode::Special) {
            // The game stays paused while the player thinks about the life that leaving costs.
            Screens().PopupLoseLives->Init(nullptr, true);
            return;
        }
        game.Resume();
        game.QuitStage();
        InterIngame::Instance()->ShowInter("quit_level");
    });
}

void UISetting::Rate() {
    platform::OpenStorePage();
}

// Goes through the same setters as the toggles, so the marks and the sound and vibration systems
// all receive the stored values. Music and sound are also written back unchanged.
void UISetting::RestoreSettings() {
    SetMusic(PlayerDataManager::GetMusicSetting());
    SetSound(PlayerDataManager::GetSoundSetting());
    SetVibate(PlayerDataManager::GetVibrateSetting());
}

void UISetting::SetMusic(bool on) {
    bgMusic->SetActive(on);
    PlayerDataManager::SetMusicSetting(on);
    SoundManager::Instance()->SettingMusic(on);
}

void UISetting::SetSound(bool on) {
    bgSound->SetActive(on);
    PlayerDataManager::SetSoundSetting(on);
    SoundManager::Instance()->SettingFxSound(on);
}

void UISetting::SetVibate(bool on) {
    bgVibrate->SetActive(on);
    on ? VibrationUti::EnableVibration() : VibrationUti::DisableVibration();
}

void UISetting::ToggleMusic() {
    PlayClick();
    // No copy of the setting is kept here. If the stored value is true, SetMusic(false) hides the
    // mark, stores false and tells the sound manager.
    SetMusic(!PlayerDataManager::GetMusicSetting());
}

void UISetting::ToggleSound() {
    // The click is requested before the switch changes, so it is handled under the old sound
    // setting.
    PlayClick();
    SetSound(!PlayerDataManager::GetSoundSetting());
}

void UISetting::ToggleVibrate() {
    PlayClick();
    SetVibate(!PlayerDataManager::GetVibrateSetting());
}

} // namespace game
