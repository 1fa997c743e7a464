/*
 * Shows the player's card and lets the name and flag be edited on it. `Init` copies the stored
 * values in; from then on the edits live in `txtName` and `currentFlag` until `OnClickBtnSave`
 * hands them to `ProfileHelper`. The flag picker is a separate popup whose choice is read back
 * when it closes. Running `Init` again discards whatever was not saved.
 */
#include "economy/profile/ui_profile.h"

#include "core/events/event_broker.h"
#include "core/flow/stage_data.h"
#include "core/sound/sound_manager.h"
#include "economy/profile/flag_data.h"
#include "economy/profile/popup_flag_selection.h"
#include "economy/profile/profile_helper.h"
#include "economy/profile/profile_lobby.h"
#include "engine/ui/text_input.h"
#include "screens/kit/kit.h"

namespace game {
namespace {

// Shared by the name and flag rows, and its width by the portrait card, so that their edges line
// up.
constexpr Vec2 kRowSize{760, 140};

Label& AddStat(ParentObject card, std::string name, Sprite icon, float y) {
    Pill& pill = AddChild<Pill>(card, name + "Pill", "", icon).At(160, y).Sized(350, 84);
    // The label takes the plain name and its pill the name with "Pill" added. The move has to come
    // last, as the pill's name is built from the same string.
    pill.label.object.name = std::move(name);
    return pill.label;
}

} // namespace

UiProfile::UiProfile() {
    Panel& board = BuildPopup("PROFILE", {900, 1180});
    backButton = btnBack = board.AddCloseButton("btnBack");
    AddPortrait(board);

    Box& nameRow = AddWell(board, "nameRow").At(0, -50).Sized(kRowSize);
    AddChild<Image>(nameRow, "glyph", "glyphs/person")
        .Colored(palette::kNeutral)
        .Pin(Anchor::Left, {46, 0})
        .Sized(84, 84);
    txtName = AddChild<TextInput>(nameRow, "txtName", 50, palette::kInk).Stretch({170, 0, 140, 0});
    // The same limit that `SetPlayerName` cuts to, so saving does not shorten what the field
    // accepted.
    txtName->SetLimit(ProfileHelper::kLongestName).SetPlaceholder("Your name");
    btnEditName = AddGlyphButton(nameRow, "btnEditName", "glyphs/pencil").Pin(Anchor::Right, {-22, 6});

    btnFlag = AddChild<Button>(board, "btnFlag").At(0, -214).Sized(kRowSize);
    // The row lies inside the button, so a press anywhere on it opens the picker, not just one on
    // the arrow.
    Box& flagRow = AddWell(btnFlag, "flagRow").Stretch();
    imgFlag = AddChild<Image>(flagRow, "imgFlag").Pin(Anchor::Left, {18, 0}).Sized(140, 105);
    txtCountry =
        AddCaption(flagRow, "txtCountry", "", 50).SetAlignment(Anchor::Left).Stretch({170, 0, 140, 0});
    Slab& arrow = AddChild<Slab>(flagRow, "arrow", palette::kNeutral, 30).Pin(Anchor::Right, {-22, 6});
    AddChild<Image>(arrow.Sized(104, 100), "glyph", "glyphs/chevron").Sized(64, 64);
    ShrinkWhilePressed(*btnFlag, flagRow.object);

    btnSave = AddChild<SlabButton>(board, "btnSave", "Save").Pin(Anchor::Bottom, {0, 100});
}

void UiProfile::AddPortrait(Panel& board) {
    Box& card = AddChild<Box>(board, "card", kWhite, 44).Pin(Anchor::Top, {0, -160}).Sized(kRowSize.x, 380);
    card.SetGradient(Color::Hex(0x7FD4FF), palette::kNeutral);
    AddChild<Image>(card, "rays", "fx/rays").Colored(kWhite.WithAlpha(0.6f)).At(-195, 0).Sized(370, 370);
    // The radius of 130 is half the 260 that the disc is sized to on the next line, which makes it
    // a circle.
    Slab& disc = AddChild<Slab>(card, "disc", palette::kPanel, 130, 12).SetGlossy(false).At(-195, 6);
    imgAvatar = AddChild<Image>(disc.Sized(260, 260), "imgAvatar").Sized(220, 220);
    txtLevel = AddStat(card, "txtLevel", "lobby/nut_gold", 66);
    txtStar = AddStat(card, "txtStar", "icons/star", -66);
}

void UiProfile::OnCreate() {
    btnBack->onClick.Add(this, &UiProfile::OnClickBtnBack);
    btnEditName->onClick.Add(this, &UiProfile::OnClickBtnEditName);
    btnSave->onClick.Add(this, &UiProfile::OnClickBtnSave);
    btnFlag->onClick.Add(this, &UiProfile::OnClickBtnFlag);
    // The avatar can change without `Init` being run again, so the card follows the event itself.
    EventBroker::Instance()->OnPlayerEquipSkin.Add(this, &UiProfile::InitAvatar);
}

void UiProfile::Init() {
    // Filling the field is not an edit by the player, so its listeners are not told.
    txtName->SetText(ProfileHelper::GetPlayerName(), Notify::No);
    InitAvatar();
    SetPlayerCountry(ProfileHelper::GetPlayerCountry());
    txtLevel->SetText(fmt::format("Level {}", StageData::DisplayStage()));
    // This read can also write: when no total is stored, `GetOverallScore` estimates one and saves
    // it.
    txtStar->SetText(std::to_string(ProfileHelper::GetOverallScore()));
}

void UiProfile::InitAvatar() {
    imgAvatar->SetSprite(PlayerAvatarIcon());
}

void UiProfile::SetPlayerCountry(int id) {
    // Kept for Save, which stores this index and not the picture or the name shown.
    currentFlag = id;
    imgFlag->SetSprite(FlagData::Get().Of(id).picture);
    txtCountry->SetText(FlagData::Get().Of(id).name);
}

void UiProfile::OnClickBtnBack() {
    Show(false, true);
    SoundManager::Instance()->PlaySoundButton();
}

void UiProfile::OnClickBtnEditName() {
    // Enabled before it is focused, so that the focus lands on a field that takes typing.
    txtName->SetInteractable(true);
    txtName->Focus();
    SoundManager::Instance()->PlaySoundButton();
}

void UiProfile::OnClickBtnSave() {
    SoundManager::Instance()->PlaySoundButton();
    // Each of the two setters tells the listeners at once, so after the first one they still read
    // the old name; the second call brings them up to date.
    ProfileHelper::SetPlayerCountry(currentFlag);
    OnSubmitName();
    OnBackPressed();
}

void UiProfile::OnSubmitName() {
    ProfileHelper::SetPlayerName(txtName->Text());
}

void UiProfile::OnClickBtnFlag() {
    SoundManager::Instance()->PlaySoundButton();
    // Set before the popup is shown, so that its closing reports back to this card.
    PopupFlagSelection->ActionClose = [this] { OnClosePopupSelectFlag(); };
    PopupFlagSelection->Show(true, true);
}

void UiProfile::OnClosePopupSelectFlag() {
    // If nothing was ticked, this is the saved country, which the picker loads each time it is
    // shown.
    SetPlayerCountry(PopupFlagSelection->currentFlag);
}

} // namespace game
