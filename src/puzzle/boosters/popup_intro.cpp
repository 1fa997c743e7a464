/*
 * Builds the popup for a newly unlocked booster or the piggy bank, fills it for one gift, and on a
 * claim press starts the booster's tutorial. One table ties gift, booster and display name
 * together; Init and the press handler search it by gift, GiftOf by booster. Init has to run
 * before the popup is of use: it fills the empty captions and stores the gift that the press
 * handler looks up later.
 */
#include "puzzle/boosters/popup_intro.h"

#include "core/config/constants.h"
#include "core/flow/game_manager.h"
#include "core/player/player_data_manager.h"
#include "core/rewards/data_texture.h"
#include "core/sound/sound_manager.h"
#include "puzzle/boosters/booster_look.h"
#include "puzzle/boosters/canvas_button_booster.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

struct Announcement {
    TypeGift gift;
    Booster booster;
    const char* name;
};

constexpr Announcement kAnnouncements[] = {
    {TypeGift::ADD_HOLE_BROX, Booster::AddHole_Brox, "Add Hole"},
    {TypeGift::BREAK_OFF_BROX, Booster::BreakOff_Brox, "Break off"},
    {TypeGift::ADD_BLOCK_BROX, Booster::AddBlock_Brox, "Add Block Brox"},
};

const Announcement* AnnouncementOf(TypeGift gift) {
    for (const Announcement& announcement : kAnnouncements) {
        if (announcement.gift == gift) return &announcement;
    }
    return nullptr;
}

} // namespace

PopupIntro::PopupIntro() {
    Panel& board = BuildPopup(" ", {920, 1040});
    txtTitle = board.ribbon.SetTone(palette::kPremium).title;
    txtTitle->object.name = "txtTitle";
    AddChild<Rays>(board, "rays").At(0, 180).Sized(540, 540);
    icon = AddChild<Image>(board, "icon").At(0, 180).Sized(340, 340);
    txtBoosterName = AddCaption(board, "txtBoosterName", "", 72).At(0, -90).Sized(780, 100);
    txtDescription = AddBody(board, "txtDescription", "").At(0, -190).Sized(780, 100);
    // The inherited backButton and this class's btnExit are one and the same button, so what the
    // base does with backButton applies to Claim as well.
    backButton = btnExit = AddChild<SlabButton>(board, "btnExit", "Claim").At(0, -360);
}

TypeGift PopupIntro::GiftOf(Booster booster) {
    for (const Announcement& announcement : kAnnouncements) {
        if (announcement.booster == booster) return announcement.gift;
    }
    // A booster without a row in the table stands for no gift.
    return TypeGift::NONE;
}

void PopupIntro::OnCreate() {
    UICanvasPopup::OnCreate();
    btnExit->onClick.Add(this, &PopupIntro::OnClickBtnBack);
}

// The piggy bank has no table row and gets a branch of its own. Any other gift without a row
// changes type alone and leaves the texts and the picture as they were.
void PopupIntro::Init(TypeGift gift) {
    type = gift;
    const auto present = [this](const char* title, const char* name, std::string description,
                                Sprite picture) {
        txtTitle->SetText(title);
        txtBoosterName->SetText(name);
        txtDescription->SetText(std::move(description));
        icon->SetSprite(picture);
    };
    if (const Announcement* news = AnnouncementOf(gift)) {
        present("Unlock new booster!", news->name, BoosterDescription(news->booster),
                BoosterIcon(news->booster));
    } else if (gift == TypeGift::PIG1) {
        present("Unlock Piggy Bank!", "Piggy Bank", "It fills with tickets as you win.",
                PlayerDataManager::DataTexture().IconPiggyBank);
    }
}

void PopupIntro::Show(bool isShown, bool hideMain) {
    UICanvasPopup::Show(isShown, hideMain);
    // The level may have ended under the popup.
    const bool canPause = GameManager::Instance()->CurrentGameState() == GameState::IN_GAME &&
                          StageData::DisplayStage() >= Constants::LEVEL_BACK_HOME();
    // Showing hides the button in any state. Closing brings it back only in a running level from
    // display stage LEVEL_BACK_HOME on.
    Screens().PauseButton->object.SetActive(!isShown && canPause);
}

void PopupIntro::OnClickBtnBack() {
    SoundManager::Instance()->PlaySoundCollectItem();
    // PIG1 finds no row here, so claiming the piggy bank plays the sound and closes the popup
    // without a tutorial.
    if (const Announcement* news = AnnouncementOf(type))
        Screens().CanvasButtonBooster->ShowTutorialIntro(news->booster);
    OnBackPressed();
}

} // namespace game
