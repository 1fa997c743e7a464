/*
 * Builds the rows of booster buttons for the main, daily and pin sets under one sliding panel, and
 * shows the row that LevelBoosters::Current names. Init sets the bar up for a level: visibility
 * first, then locks, then the unlock announcement. Broker events afterwards switch buttons on or
 * off and show or hide hints. Preferences remember for each booster whether its hint and its
 * announcement have been used, so both survive a restart. The pin hints are shared with a
 * BoosterTutManager on the same object.
 */
#include "puzzle/boosters/canvas_button_booster.h"

#include "core/config/kestal_remote_config.h"
#include "core/events/event_broker.h"
#include "core/flow/game_manager.h"
#include "engine/ui/ui_tweens.h"
#include "platform/storage/preferences.h"
#include "puzzle/board/brox_controller.h"
#include "puzzle/boosters/booster_button.h"
#include "puzzle/boosters/booster_rules.h"
#include "puzzle/boosters/booster_tut_manager.h"
#include "puzzle/boosters/button_suggestion.h"
#include "puzzle/boosters/popup_intro.h"
#include "puzzle/boosters/setup_color_button.h"
#include "puzzle/boosters/ui_booster_daily.h"
#include "puzzle/tutorial/character_tutorial.h"
#include "puzzle/tutorial/speech_bubble.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {
namespace {

using platform::Preferences;

constexpr const char* kIntroKey = "booster_intro_";
// BoosterTutManager stores its flag under this same text. Here the booster's name is appended,
// which keeps the entries apart.
constexpr const char* kHintKey = "tut_booster_interact";

/// How far the panel slides: enough to take the robot and the bubbles out of view, past the banner.
constexpr float kPanelHeight = 460;
constexpr float kSlideSeconds = 0.5f;
constexpr float kButtonY = 96;
constexpr float kButtonSpacing = 204;

/// Marks the booster's hint as shown, and says whether it had not been.
bool TakeHint(Booster booster) {
    // The flag is read before it is set, so one call for a booster returns true and later ones
    // return false.
    if (CanvasButtonBooster::GetInteractTuts(booster)) return false;
    CanvasButtonBooster::SetInteractTuts(booster);
    return true;
}

} // namespace

CanvasButtonBooster::CanvasButtonBooster() {
    // Made before the rows, because AddRow hands it to each button. It is a child of the bar and
    // not of the sliding panel.
    tweenFrom = AddChild<Image>(this, "tweenFrom").At(0, 140).Sized(340, 340).Hidden();
    rectBooster = AddChild<Group>(this, "rectBooster").Pin(Anchor::Bottom).StretchX().Tall(kPanelHeight);
    talkLevel1 = AddChild<CharacterTutorial>(rectBooster, "talkLevel1").Pin(Anchor::Bottom, {0, 16});
    objBooster = AddChild(rectBooster, "objBooster").Stretch().object;

    using enum Booster;
    objBoard = AddChild(objBooster, "objBoard").Stretch().object;
    AddChild<ButtonSuggestion>(objBoard, "ButtonSuggestion", kButtonY);
    BoosterButtonCampains = AddRow(*objBoard, {AddHole_Brox, BreakOff_Brox, AddBlock_Brox});

    boosterDaily = AddChild<UIBoosterDaily>(objBooster, "UIBoosterDaily").Stretch();
    BoosterButtonDaily = AddRow(boosterDaily->object, {Daily_Swap, Daily_LightBulb});

    objPinBoard = AddChild(objBooster, "objPinBoard").Stretch().object;
    // The order matters: index 0 is used below as the undo button, and AddPinHints hangs its
    // bubbles over indexes 0 and 1.
    BoosterButtonPins = AddRow(*objPinBoard, {Undo, RemovePin, Hint});
    BoosterButtonPins[0]->object.Add<CommandStackBoosterUpdater>(*BoosterButtonPins[0]);
    AddPinHints(*objPinBoard);
}

CanvasButtonBooster::Row CanvasButtonBooster::AddRow(Object& parent,
                                                     std::initializer_list<Booster> boosters) {
    Row row;
    // Centres the row on x 0. Three buttons start at -204 * 2 / 2 = -204 and stand at -204, 0 and
    // 204; two stand at -102 and 102.
    float x = -kButtonSpacing * static_cast<float>(boosters.size() - 1) / 2;
    for (const Booster booster : boosters) {
        row.emplace_back(AddChild<BoosterButton>(parent, EnumName(booster), booster, *tweenFrom)
                             .PinCenter(Anchor::Bottom, {x, kButtonY}));
        x += kButtonSpacing;
    }
    return row;
}

// They are part of the pin levels' board, and so are never seen over another.
void CanvasButtonBooster::AddPinHints(Object& pinBoard) {
    const auto addLine = [&](std::string name, std::string text, float y) -> Object& {
        return AddChild<Pill>(pinBoard, std::move(name), std::move(text))
            .Pin(Anchor::Bottom, {0, y})
            .Sized(760, 64)
            .Hidden()
            .object;
    };
    undoHint = AddBubbleAbove(BoosterButtonPins[0], "TutUndo", "Wrong move? Take it back.").object;
    replayHint = addLine("TutReplay", "Stuck? Start again at the top left.", 360);

    // The manager shares the undo and replay hints with this class, so either can switch them. All
    // four references are set here because its handlers use them without a null check.
    auto& firstLevel = object.Add<BoosterTutManager>();
    firstLevel.TutUndo = undoHint;
    firstLevel.TutReplay = replayHint;
    firstLevel.TutUnscrew =
        AddBubbleAbove(BoosterButtonPins[1], "TutUnscrew", "Take out a pin that is in the way.").object;
    firstLevel.TutHammer = addLine("TutHammer", "The hammer smashes any bar.", 432);
}

void CanvasButtonBooster::OnCreate() {
    EventBroker& broker = *EventBroker::Instance();
    broker.OnCompleteCommand.Add(this, [this] { OnCompleteCommand(); });
    broker.OnActivateBooster.Add(this, &CanvasButtonBooster::OnActivateBooster);
    broker.OnMaxBoosterActive.Add(this, &CanvasButtonBooster::SetDisableBooster);
}

void CanvasButtonBooster::Init() {
    LogDebug("<color=yellow>Init Booster</color>");
    const bool isFirstLevel = StageData::DisplayStage() == 1;
    if (isFirstLevel) talkLevel1->ResetAnimation();
    // The robot and the boosters exclude each other: display stage 1 shows the talk, any other
    // stage shows the boards.
    talkLevel1->object.SetActive(isFirstLevel);
    objBooster->SetActive(!isFirstLevel);

    const BoosterSet set = LevelBoosters::Current();
    ShowSet(set);
    TurnOffAllTuts();
    for (BoosterButton* button : BoosterButtonCampains) {
        // Undoes what SetDisableBooster may have left from the level before.
        button->SetEnable(true);
        button->SetLock(!IsUnlocked(button->booster));
    }
    // A daily button gets true while its hint has not been shown; OnCompleteCommand passes false
    // once it teaches that booster.
    for (BoosterButton* button : BoosterButtonDaily) button->InitDaily(!GetInteractTuts(button->booster));
    // Announcements and the revive check belong to the main set, so the other sets stop here.
    if (set != BoosterSet::Main) return;

    // Has to follow the loop above, which would otherwise overwrite the lock that ScheduleIntro
    // puts on the newly reached booster.
    ScheduleIntro();
    if (BroxController* board = BroxController::Instance()) board->CheckReviveBooster();
}

void CanvasButtonBooster::ShowSet(BoosterSet set) {
    objBoard->SetActive(set == BoosterSet::Main);
    boosterDaily->object.SetActive(set == BoosterSet::Daily);
    objPinBoard->SetActive(set == BoosterSet::Pins);
}

void CanvasButtonBooster::ScheduleIntro() {
    // Queues one announcement at most: the first button whose unlock stage is the current one and
    // that has not been announced. There is one popup and one listener, so a second button of the
    // same stage waits for another Init on that stage.
    for (BoosterButton* button : BoosterButtonCampains) {
        if (StageData::DisplayStage() != button->LevelUnlock() || CheckIntroBooster(button->booster))
            continue;
        button->SetLock(true);
        PopupIntro& popup = *Screens().PopupIntro;
        popup.Init(PopupIntro::GiftOf(button->booster));
        popup.ActionClose = [button] { button->PlayTween(false); };
        Event<>& coverLifted = EventBroker::Instance()->OnFinishLoadingAnimation;
        // Drops the listener of an earlier call, so that repeated scheduling does not show the
        // popup twice.
        coverLifted.Remove(introListener);
        introListener = coverLifted.Add(this, &CanvasButtonBooster::ShowIntro);
        // Marked when queued and not when shown, so another Init on this stage, as after a revive,
        // does not queue it again.
        SetIntroBooster(button->booster);
        return;
    }
}

void CanvasButtonBooster::ShowIntro() {
    // The event comes with each loading, so the listener removes itself to make this a single
    // showing.
    EventBroker::Instance()->OnFinishLoadingAnimation.Remove(introListener);
    Screens().PopupIntro->Show(true, true);
}

void CanvasButtonBooster::EnableBooster() {
    // Ends a slide out that is still running, whose completion would hide the bar again.
    KillTweens(rectBooster->object);
    Show(true);
    rectBooster->SetInteractable(true);
    // The panel is first placed 460 below its resting place and then rises to 0.
    TweenAnchoredY(rectBooster->rect.At(0, -kPanelHeight), 0, kSlideSeconds).Unscaled();
}

void CanvasButtonBooster::DisableBooster() {
    KillTweens(rectBooster->object);
    rectBooster->SetInteractable(false); // A second press on the way out would spend a booster on nothing.
    // The object is switched off after the slide has ended, so the movement stays visible.
    TweenAnchoredY(rectBooster->rect.At(0, 0), -kPanelHeight, kSlideSeconds).Unscaled().OnComplete([this] {
        Show(false);
    });
}

BoosterButton* CanvasButtonBooster::MainButton(Booster booster) const {
    for (BoosterButton* button : BoosterButtonCampains) {
        if (button->booster == booster) return button;
    }
    return nullptr;
}

void CanvasButtonBooster::ShowTweenCollect(Booster booster) {
    if (BoosterButton* button = MainButton(booster)) button->PlayTween(false);
}

void CanvasButtonBooster::ShowTutorialIntro(Booster booster) {
    LogDebug("<color=yellow>Here</color>");
    if (BoosterButton* button = MainButton(booster)) button->PlaySuggestion(false);
}

void CanvasButtonBooster::ShowBoosterSuggestionCampaign(Booster booster) {
    if (BoosterButton* button = MainButton(booster)) button->PlaySuggestion(true);
}

// Despite the name, true enables the button and false disables it.
void CanvasButtonBooster::SetDisableBooster(Booster booster, bool isActive) {
    if (BoosterButton* button = MainButton(booster)) button->SetEnable(isActive);
}

void CanvasButtonBooster::SetDisableBoosterDaily(bool isDisable) {
    for (BoosterButton* button : BoosterButtonDaily) button->SetDisable(isDisable);
}

void CanvasButtonBooster::OnActivateBooster(Booster booster) {
    if (IsTaughtByHints(booster)) TurnOffAllTuts();
}

void CanvasButtonBooster::OnCompleteCommand() {
    const GameManager& game = *GameManager::Instance();
    const auto isLaterLevelOf = [&](const char* key, int level) {
        return game.LevelPassInStage() >= 1 &&
               StageData::DisplayStage() == KestalRemoteConfig::GetIntConfig(key, level);
    };
    // The level test has to stand first: TakeHint marks the hint as shown, and the short circuit
    // keeps it from using up a hint on a level that will not show it. The return also leaves one
    // hint per command.
    if (isLaterLevelOf("unlock_undo", 4) && TakeHint(Booster::Undo)) return undoHint->SetActive(true);
    if (isLaterLevelOf("unlock_replay", 6) && TakeHint(Booster::Replay)) return replayHint->SetActive(true);
    if (game.GameMode() != GameMode::Daily) return;

    // Each of the first moves teaches one more booster.
    for (BoosterButton* button : BoosterButtonDaily) {
        // With neither flag stored, the first command teaches Daily_Swap, the second
        // Daily_LightBulb, and a third finds nothing left.
        if (!TakeHint(button->booster)) continue;
        // All daily buttons are switched off first, the taught one included, so that the call
        // below leaves the highlight on it alone.
        for (BoosterButton* other : BoosterButtonDaily) other->SetupColorButton()->ShowOff();
        button->InitDaily(false);
        button->SetupColorButton()->ShowtutDaily();
        return;
    }
}

// Hides the two hints that this class shows itself; BoosterTutManager clears all four.
void CanvasButtonBooster::TurnOffAllTuts() {
    undoHint->SetActive(false);
    replayHint->SetActive(false);
}

bool CanvasButtonBooster::GetInteractTuts(Booster booster) {
    return Preferences::GetInt(kHintKey + EnumName(booster)) == 1;
}

void CanvasButtonBooster::SetInteractTuts(Booster booster) {
    Preferences::SetInt(kHintKey + EnumName(booster), 1);
}

bool CanvasButtonBooster::CheckIntroBooster(Booster booster) {
    return Preferences::GetInt(kIntroKey + EnumName(booster)) == 1;
}

void CanvasButtonBooster::SetIntroBooster(Booster booster) {
    Preferences::SetInt(kIntroKey + EnumName(booster), 1);
}

} // namespace game
