/*
 * Builds a booster's button, shows its stock or its lock, and turns a press into a use or an
 * offer. A press goes through Apply, which answers for a locked button with a bubble, to Activate,
 * which spends one if the stock has any and otherwise opens the popup. The spending is announced
 * through EventBroker, and the button listens for that announcement to refresh its count.
 * CommandStackBoosterUpdater follows the command stack and sets whether an undo button can be
 * pressed.
 */
#include "puzzle/boosters/booster_button.h"

#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/ambient.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_tweens.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/booster_look.h"
#include "puzzle/boosters/booster_rules.h"
#include "puzzle/boosters/popup_booster.h"
#include "puzzle/boosters/setup_color_button.h"
#include "puzzle/boosters/skill_manager.h"
#include "puzzle/commands/command_stack.h"
#include "puzzle/tutorial/speech_bubble.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"
#include "screens/settings/color_button.h"
#include "screens/widgets/touch_button.h"

namespace game {
namespace {

constexpr Vec2 kSize{164, 140};
constexpr Vec2 kIconSize{120, 120};
constexpr float kCollectSeconds = 0.6f;

ParticleEffect Sparkles() {
    return {.sprite = "fx/sparkle",
            .colors = {kWhite, palette::kGold},
            .burst = 4,
            .rate = 10,
            .loop = true,
            .area = kSize,
            .lifetime = {0.5f, 0.9f},
            .speed = {20, 70},
            .size = {36, 64},
            .endScale = 0.2f};
}

} // namespace

BoosterButton::BoosterButton(Booster booster, Image& tweenFrom) : booster(booster), tweenFrom(tweenFrom) {
    Sized(kSize);
    btnBooster = AddChild<TouchButton>(this, "btnBooster").Stretch();
    // Needs btnBooster, since the faces hang on it and its events drive them.
    BuildFaces();
    fxSuggest = AddChild<UiParticles>(this, "fxSuggest", Sparkles()).Hidden();
    lockMessage = AddBubbleAbove(this, "lockMessage", "").Tall(90);
    objTus = AddBubbleAbove(this, "objTus", "Tap here when you need it!").object;
    mask = AddChild<Image>(this, "mask", "fx/glow").Sized(300, 300).Hidden().object;
    // The icon is a child of the mask, so showing or hiding the mask does the same for the flying
    // icon.
    tweenIcon = AddChild<Image>(mask, "tweenIcon");
}

void BoosterButton::BuildFaces() {
    slab = AddChild<Slab>(btnBooster, "slab").Stretch();
    Rect& face = AddChild(btnBooster, "face").Stretch();
    // Moves the slab and the face by the same depth, so that the icon and badges travel with the
    // pressed surface. The handlers below keep copies of this lambda, since it ends with the
    // function, while the face it refers to lives on as a child.
    const auto sink = [this, &face](float depth) {
        slab->SetSunk(depth);
        face.At(0, -depth);
    };
    btnBooster->onPress.Add(this, [=, this] { sink(slab->Lip() * 0.75f); });
    btnBooster->onRelease.Add(this, [=] { sink(0); });
    btnBooster->onInteractableChanged.Add(this, &BoosterButton::Recolor);

    lockFace = AddChild<Image>(face, "lockFace", "icons/lock").At(0, 20).Sized(84, 84).Hidden().object;
    txtLockLevel = AddHeading(lockFace, "txtLockLevel", "", 34).At(0, -62).Sized(150, 50);

    content = AddChild(face, "content").Stretch().object;
    icon = AddChild<Image>(content, "rectIcon", BoosterIcon(booster)).Sized(kIconSize);
    turnSection = AddChild<Badge>(content, "turnSection", "0");
    turnSection->label.object.name = "turnTxt";
    Badge& video = AddChild<Badge>(content, "videoIcon", "", palette::kVideo).Sized(64, 64);
    AddChild<Image>(video, "sign", "glyphs/video").Sized(40, 40);
    videoIcon = video.object;

    colorButton = object.Add<ColorButton>();
    colorButton->listImage = {icon};
    // Other boosters leave setupColorButton null, which SetDisable and InitDaily check for.
    if (booster == Booster::Daily_Swap || booster == Booster::Daily_LightBulb) BuildDailyColoring(video.disc);
}

void BoosterButton::BuildDailyColoring(Box& videoDisc) {
    // As gradients, which the colouring multiplies rather than replaces.
    for (Box* disc : {&turnSection->disc, &videoDisc}) disc->SetGradient(disc->GetColor(), disc->GetColor());

    setupColorButton = object.Add<game::SetupColorButton>(*btnBooster);
    setupColorButton->hintMessage = AddBubbleAbove(this, "hintMessage", BoosterDescription(booster));
    setupColorButton->mainImage = icon;
    setupColorButton->badgeParts = {turnSection->disc, videoDisc, turnSection->label};
}

void BoosterButton::Recolor() {
    const bool isDisabled = btnBooster->IsDisabled();
    slab->SetColor(isLock || isDisabled ? palette::kDisabled : palette::kNeutral);
    // A lock alone leaves the icon in colour, as SetLock hides it with the content anyway.
    icon->SetGreyscale(isDisabled);
}

void BoosterButton::OnCreate() {
    btnBooster->onClick.Add(this, &BoosterButton::Apply);
    EventBroker::Instance()->OnEquipBooster.Add(this, &BoosterButton::UpdateSkillTurn);
    EventBroker::Instance()->OnActivateBooster.Add(this, &BoosterButton::ActivateBoosterHandler);
}

void BoosterButton::Apply() {
    if (!isLock) return Activate();
    lockMessage->label->SetText(fmt::format("UNLOCK AT LEVEL {}", LevelUnlock()));
    lockMessage->PopUp(0.33f, 2.5f);
}

void BoosterButton::Activate() {
    CancelSuggest();
    SoundManager::Instance()->PlaySoundButton();
    if (SkillManager::GetSkillTurn(booster) > 0) return OnClickBtnUse(booster);
    // Init comes first so that the popup opens on this booster.
    Screens().PopupBooster->Init(booster);
    Screens().OpenPopupBooster();
}

void BoosterButton::OnClickBtnUse(Booster kind) {
    SpendBooster(kind);
    EventBroker::Instance()->EmitDynamicEvent(BroxController::kMoveWithoutSuggest);
    if (GameManager::Instance()->IsPause()) GameManager::Instance()->Resume();
}

void BoosterButton::UpdateSkillTurn() {
    const int owned = SkillManager::GetSkillTurn(booster);
    // One of the two shows at a time: with 2 owned the badge reads 2, with 0 the video sign takes
    // its place.
    videoIcon->SetActive(owned <= 0);
    turnSection->SetText(std::to_string(owned)).object.SetActive(owned > 0);
}

void BoosterButton::ActivateBoosterHandler(Booster activated) {
    if (activated == booster) UpdateSkillTurn();
}

void BoosterButton::SetLock(bool locked) {
    isLock = locked;
    content->SetActive(!locked);
    lockFace->SetActive(locked);
    // A bubble from an earlier press would otherwise outlast the change of lock.
    lockMessage->object.SetActive(false);
    txtLockLevel->SetText(fmt::format("Lv {}", LevelUnlock()));
    Recolor();
    // Raised last, so listeners find the state, faces and colours already set. It is raised even
    // if the lock was already so.
    OnSetLock.Raise();
}

int BoosterButton::LevelUnlock() const {
    return UnlockLevelOf(booster);
}

void BoosterButton::ShowOff() {
    lockMessage->ShowOff();
}

void BoosterButton::PlayTween(bool isBuy) {
    SetLock(false);
    mask->SetActive(true);
    KillTweens(tweenIcon->object);
    // The icon starts at the size and place of tweenFrom and in 0.6 seconds reaches the mask's
    // anchor at kIconSize, the size of the button's own icon. Hiding the mask then ends the
    // flight.
    tweenIcon->SetSprite(isBuy ? tweenFrom->GetSprite() : BoosterIcon(booster)).Sized(tweenFrom->rect.Size());
    tweenIcon->object.SetPosition(tweenFrom->object.Position());
    TweenAnchored(tweenIcon->rect, Vec2(0), kCollectSeconds);
    TweenSize(tweenIcon->rect, kIconSize, kCollectSeconds).OnComplete([this] { mask->SetActive(false); });
}

void BoosterButton::PlaySuggestion(bool isSuggest) {
    if (!isSuggest) objTus->SetActive(true);
    KillTweens(icon->object);
    // The angle is set back to 0 first, so a swing that was cut short does not tilt the next one.
    Ambient::Swing(TweenLocalRotate(icon->object.SetLocalAngle(0), {0, 0, 5}, 0.5f));
    fxSuggest->object.SetActive(true);
    fxSuggest->particles.Play();
    // Unscaled time lets the wobble end even while the game's time stands still.
    AfterUnscaled(5, [this] { CancelSuggest(); });
}

void BoosterButton::CancelSuggest() {
    objTus->SetActive(false);
    fxSuggest->object.SetActive(false);
    // The swing has to stop before the angle is reset, or its next step would tilt the icon again.
    KillTweens(icon->object);
    icon->object.SetLocalAngle(0);
}

void BoosterButton::SetEnable(bool isEnable) {
    btnBooster->SetIsDisabled(!isEnable);
    colorButton->SetDisable(!isEnable);
}

void BoosterButton::SetDisable(bool isDisable) {
    if (setupColorButton) setupColorButton->SetDisable(isDisable);
}

void BoosterButton::InitDaily(bool isDisable) {
    if (setupColorButton) setupColorButton->Init(isDisable);
}

void CommandStackBoosterUpdater::OnCreate() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnUpdateCommandStack.Add(this, &CommandStackBoosterUpdater::UpdateCommandStackHandler);
    broker.OnStartInvokeCommand.Add(this, &CommandStackBoosterUpdater::UpdateCommandStackHandler);
    broker.OnEnterIngameState.Add(this, &CommandStackBoosterUpdater::UpdateCommandStackHandler);
}

void CommandStackBoosterUpdater::UpdateCommandStackHandler() {
    // While a pin is on its way, the pieces would go back by that move and the pins by the one before.
    const CommandStack& stack = *CommandStack::Instance();
    // One old command and none current gives true; one old and one current gives false.
    const bool canUndo = stack.OldCommandCount() > 0 && stack.CommandCount() == 0;
    // A locked button still answers, to say when it unlocks.
    boosterButton.btnBooster->SetIsDisabled(!boosterButton.IsLock() && !canUndo);
}

} // namespace game
