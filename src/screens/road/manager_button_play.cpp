/*
 * Colours the play button by the kind of level and keeps two captions on its face, which Blend
 * mixes. Init puts the button at rest with the first caption alone. InitText starts from there,
 * fades the second caption in, and at the end copies its text into the first, so that the button
 * is at rest again.
 */
#include "screens/road/manager_button_play.h"

#include "core/flow/game_manager.h"
#include "screens/kit/kit.h"
#include "screens/widgets/show_time.h"

namespace game {
namespace {

Label& AddPlayCaption(SlabButton& button, std::string name) {
    return AddHeading(button.face, std::move(name), "", 80).Sized(480, 120);
}

std::string CaptionOf(bool isSpecial, int level) {
    return isSpecial ? "SPECIAL" : fmt::format("LEVEL {}", level);
}

} // namespace

// The captions are children of the button's face, so `button` has to stay declared before them in
// the class.
ManagerButtonPlay::ManagerButtonPlay(std::string buttonName)
    : button(AddChild<SlabButton>(this, std::move(buttonName)).Stretch()),
      txtCaption(AddPlayCaption(button, "txtCaption")),
      txtIncoming(AddPlayCaption(button, "txtIncoming")) {
    Sized(540, 160);
    // A cream rim sets the green button off from the grass.
    AddChild<Slab>(this, "rim", palette::kPanel, 62, 10)
        .SetGlossy(false)
        .Stretch({-14, -14, -14, -26})
        .object.SetSiblingIndex(0);
    Label& time =
        AddCaption(button.face, "timeShow", "", 30, kWhite).Pin(Anchor::Bottom, {0, 2}).Sized(300, 40);
    timeShow = object.Add<ShowTime>(time);
}

void ManagerButtonPlay::Init(bool isHard, bool isSpecial, bool isStartInit) {
    // Special wins where a level is both special and hard.
    const Color tone = isSpecial ? palette::kPremium : isHard ? palette::kWarning : palette::kConfirm;
    button.SetTone(tone);
    SetHeadingOutline(txtCaption, OutlineOn(tone));
    SetHeadingOutline(txtIncoming, OutlineOn(tone));

    const int level = StageData::DisplayStage();
    // A special level's win leaves the player at the level they left, with nothing to count up from.
    const bool isLevelUp = !isStartInit && GameManager::Instance()->ModeLeft() != GameMode::Special;
    // At stage 8 after an ordinary win this reads "LEVEL 7", ready to change to 8. At a plain
    // start it reads "LEVEL 8", or "SPECIAL".
    txtCaption.SetText(isLevelUp ? CaptionOf(false, level - 1) : CaptionOf(isSpecial, level));
    // Killed before the reset, because a fade still running would move the captions again and
    // replace the text at its end.
    crossFade.Kill();
    Blend(0);
    timeShow->Init("", isHard);
}

void ManagerButtonPlay::InitText(bool isHard, bool isSpecial, float timeAnim) {
    Init(isHard, isSpecial, false);
    txtIncoming.SetText(CaptionOf(isSpecial, StageData::DisplayStage()));
    crossFade = TweenValue(this, 0.0f, 1.0f, timeAnim, [this](float progress) { Blend(progress); });
    crossFade.Unscaled().OnComplete([this] {
        // By now the incoming caption stands at the resting place in full, so the swap to the
        // first one with the same text can't be seen.
        txtCaption.SetText(txtIncoming.Text());
        Blend(0);
    });
}

void ManagerButtonPlay::Blend(float progress) {
    constexpr float kRest = 4;
    constexpr float kTravel = 44;
    // Both captions travel 44 downwards. At progress 0.5 the old one is at -18 and the new one at
    // 26, each half transparent.
    txtCaption.At(0, kRest - kTravel * progress).SetAlpha(1 - progress);
    txtIncoming.At(0, kRest + kTravel * (1 - progress)).SetAlpha(progress);
    txtIncoming.object.SetActive(progress > 0);
}

} // namespace game
