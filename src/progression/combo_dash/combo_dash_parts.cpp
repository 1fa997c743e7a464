/*
 * Holds the pieces that show the combo dash and the call that starts one of its steps. The widgets
 * build all their looks in their constructors, and their Init methods only switch or recolour them
 * for the current progress. Progress counts won steps from 0 to kSteps, while milestones are
 * numbered from 1, so callers of ComboDashMilestones::Init pass the progress plus 1.
 */
#include "progression/combo_dash/combo_dash_parts.h"

#include "progression/combo_dash/liveops_challenge_data.h"
#include "progression/combo_dash/liveops_challenge_helper.h"
#include "screens/kit/kit.h"
#include "screens/lobby/play_actions.h"

namespace game {
namespace {

constexpr int kSteps = LiveopsChallengeHelper::kStepsPerDay;

} // namespace

// `step` counts from 0, as the saved progress does. The helper maps it and the day offset into the
// stage list, which must not be empty, since its size is used as a divisor.
void StartComboDashStep(int step) {
    const std::vector<Stage>& stages = LiveopsChallengeData::Get().Stages;
    const int index = LiveopsChallengeHelper::StageIndexOf(step, static_cast<int>(stages.size()));
    LogInfo("<color=cyan>COMBODASH: {} + {}</color>", index, Clock::Today().ToString());
    StartSideStage(stages[index], GameMode::Challenge);
}

void AddComboDashBanner(Panel& board, Countdown::Format format) {
    board.ribbon.SetTone(kComboDashColor);
    Image& banner = AddChild<Image>(board, "banner", "combo_dash/banner").At(0, 420).Sized(760, 340);
    AddChild<Image>(banner, "emblem", "features/combo_dash").At(215, 14).Sized(300, 300).Turned(-8);
    AddHeading(banner, "txtPitch", "Clear layer\nafter layer!", 58, Color::Hex(0x1B2A78))
        .At(-140, 40)
        .Sized(420, 170)
        .Turned(4);
    AddChild<CountdownPill>(banner, "timeLeft", LiveopsChallengeHelper::TimeLeft, std::move(format))
        .PinCenter(Anchor::Bottom, {0, 4})
        .Sized(380, 68)
        .label.object.name = "txtTimeLeft";
}

// `prize` lies inside the well but `allDone` lies beside it, so hiding the prize leaves the recess
// in place behind the trophy.
ComboDashPrizeWell::ComboDashPrizeWell()
    : prize(AddChild(AddWell(this, "well").Stretch(), "prize").Stretch()),
      allDone(AddChild(this, "allDone").Stretch()) {
    Sized(780, 320);
    AddChild<Image>(prize, "glow", "fx/glow").Sized(520, 520);
    AddChild<Pill>(prize, "heading", "Win this step for", Sprite(), kComboDashColor)
        .PinCenter(Anchor::Top)
        .Sized(440, 66);
    AddChild<Image>(allDone, "trophy", "icons/trophy").At(-235, 0).Sized(250, 250).Turned(6);
    AddCaption(allDone, "txtAllDone", "All three won!", 56).At(125, 60).Sized(460, 80);
    AddBody(allDone, "txtComeBack", "Come back tomorrow for three new dashes.", 40)
        .At(125, -44)
        .Sized(460, 120);
}

void ComboDashPrizeWell::Init(int step) {
    prize.object.SetActive(step < kSteps);
    allDone.object.SetActive(step >= kSteps);
}

// The three looks lie on the same spot, and Init leaves exactly one of them active.
ComboDashMilestones::ComboDashMilestones(int idMilestone) : idMilestone(idMilestone) {
    objDone = AddLook("objDone", "txtDone", "lobby/nut_green", 170);
    AddChild<Image>(objDone, "star", "icons/star").At(56, -52).Sized(88, 88);
    objNow = AddLook("objNow", "txtNow", "lobby/nut_gold", 216);
    // Moved to the first place among its siblings so that the nut and number are drawn over the
    // rays.
    AddChild<Rays>(objNow, "rays").Sized(340, 340).object.SetSiblingIndex(0);
    objNow->Add<Pulse>();
    objLock = AddLook("objLock", "txtLock", "lobby/nut_grey", 170);
    AddChild<Image>(objLock, "padlock", "icons/lock").At(56, -52).Sized(80, 80);
}

Object& ComboDashMilestones::AddLook(const char* name, const char* textName, Sprite nut, float size) {
    Rect& look = AddChild(this, name);
    AddChild<Image>(look, "nut", nut).Sized(size, size);
    // Number size and offset follow the nut: 170 gives text of 68 raised by 6.8, and 216 gives
    // 86.4 raised by 8.64.
    AddHeading(look, textName, std::to_string(idMilestone), size * 0.4f).At(0, size * 0.04f);
    return look.object;
}

// After one win `idNow` is 2: nut 1 is done, 2 is current and 3 is locked. After the last win it
// is 4, so all three are done.
void ComboDashMilestones::Init(int idNow) {
    objDone->SetActive(idMilestone < idNow);
    objNow->SetActive(idMilestone == idNow);
    objLock->SetActive(idMilestone > idNow);
}

UIChallengeProgress::UIChallengeProgress() {
    constexpr float kWidth = 630;
    imgProgress = AddChild<ProgressBar>(this, "imgProgress").Sized(kWidth, 48);
    // One more nut than there are steps, because nut 0 is the start. With a width of 630 they sit
    // at -315, -105, 105 and 315, so the outer two are centred on the ends of the bar.
    for (int i = 0; i <= kSteps; ++i) {
        Image& nut =
            AddChild<Image>(this, "milestone").At(kWidth * i / kSteps - kWidth / 2, 0).Sized(140, 140);
        if (i == 0) {
            AddChild<Image>(nut, "start", "glyphs/play").At(2, 5).Sized(56, 56);
        } else {
            AddHeading(nut, "txtStep", std::to_string(i), 56).At(0, 5);
        }
        imgMilestones.emplace_back(nut);
    }
}

void UIChallengeProgress::Init(int currentIndex) {
    imgProgress->SetValue(static_cast<float>(currentIndex) / kSteps);
    // Nut 0 is gold from the start. At index 1 the bar is a third full, which is where nut 1 sits,
    // and nuts 0 and 1 are gold.
    for (int i = 0; i <= kSteps; ++i)
        imgMilestones[i]->SetSprite(i <= currentIndex ? "lobby/nut_gold" : "lobby/nut_grey");
}

} // namespace game
