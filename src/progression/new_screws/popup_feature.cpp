/*
 * Builds and runs a popup of two pages, a notice with the new screw and a lesson on how it works.
 * Init opens it when the level stored by NewFeatureShow is the one on display, and either Next
 * button turns to the lesson. TurnTo keeps exactly one page active.
 */
#include "progression/new_screws/popup_feature.h"

#include "core/flow/stage_data.h"
#include "core/player/player_data_manager.h"
#include "core/sound/sound_manager.h"
#include "progression/new_screws/data_screw_special.h"
#include "screens/kit/kit.h"

namespace game {

PopupFeature::PopupFeature() {
    Panel& board = BuildPopup("New screw!", {900, 1100});
    txtNewScrew =
        AddCaption(board, "txtNewScrew", "", 68).SetRich().PinCenter(Anchor::Top, {0, -150}).Sized(700, 100);

    objNotice = AddChild(board, "objNotice").Stretch().object;
    AddChild<Rays>(objNotice, "rays").At(0, 20).Sized(660, 660);
    imgFeature = AddChild<Image>(objNotice, "imgFeature").At(0, 20).Sized(440, 440);
    // The negative inset spreads this button far beyond the board, so that a tap beside it also
    // turns the page.
    btnNextBg = AddChild<Button>(objNotice, "btnNextBg").Stretch(-1000);
    btnNext =
        AddChild<SlabButton>(objNotice, "btnNext", "Next", palette::kNeutral).Pin(Anchor::Bottom, {0, 90});

    objTut = AddChild(board, "objTut").Stretch().object;
    imgLesson = AddChild<Image>(AddWell(objTut, "well").At(0, 140).Sized(780, 360), "imgLesson").Stretch(10);
    txtLesson = AddBody(objTut, "txtLesson", "").At(0, -175).Sized(760, 230);
    btnPlay = AddChild<SlabButton>(objTut, "btnPlay", "Play", palette::kConfirm, "glyphs/play")
                  .Pin(Anchor::Bottom, {0, 90});
    btnClose = board.AddCloseButton();
}

void PopupFeature::OnCreate() {
    btnNext->onClick.Add(this, &PopupFeature::OnClickNext);
    btnNextBg->onClick.Add(this, &PopupFeature::OnClickNext);
    CloseOnClick(*btnPlay);
    CloseOnClick(*btnClose);
}

// The stored level is the won level + 1, so the test holds on that one level and fails again on
// the next.
bool PopupFeature::IsDue() {
    return PlayerDataManager::GetLevelShowNewFeature() == StageData::DisplayStage();
}

void PopupFeature::Init() {
    if (!IsDue()) return;
    // The look-up goes by kind, not by level: a screw unlocked at 5 is shown on level 6, which
    // already counts toward the screw after it.
    const ScrewSpecial& screw =
        PlayerDataManager::DataScrewSpecial().GetScrewSpecial(PlayerDataManager::GetTypeShowFeature());
    txtNewScrew->SetText(screw.nameScrew);
    imgFeature->SetSprite(screw.spriteScrew);
    imgLesson->SetSprite(screw.lessonPicture);
    txtLesson->SetText(screw.lesson);
    // The popup may have been left on the lesson page the last time, so it is turned back before
    // it shows.
    TurnTo(false);
    Show(true);
    PopIn(imgFeature->object, 0.2f);
}

void PopupFeature::OnClickNext() {
    SoundManager::Instance()->PlaySoundButton();
    TurnTo(true);
}

void PopupFeature::TurnTo(bool isLesson) {
    objNotice->SetActive(!isLesson);
    objTut->SetActive(isLesson);
    // The close button belongs to the lesson, so the notice can't be closed with it.
    btnClose->object.SetActive(isLesson);
}

} // namespace game
