/*
 * Carries notifications between parts of the game through one shared object. A listener adds
 * itself to a public event, and a raiser calls an Emit method, which hands its arguments to that
 * event's Raise. The broker checks no argument and keeps no record of what was raised. Events
 * without arguments can also be made at run time under a name, and these live in a map instead of
 * in members of their own.
 */
#pragma once

#include <map>

#include "core/flow/game_enums.h"
#include "core/scene/singleton.h"
#include "engine/scene/event.h"

namespace game {

// Declarations are enough here, since the events carry these classes only by reference or pointer.
// The scoped enums below have int as their underlying type, so they can be passed by value without
// their lists of values.
class BarSkin;
class BroxScrew;
class DailyRewardElement;
class ICommand;
class MoveCommand;
class Screw;
enum class Booster;
enum class TaskType;
enum class TypeGift;

/// The hub through which parts of the game that do not know each other say what happened. Listeners run
/// inside the raiser's call and end with their owner:
///
///     EventBroker::Instance()->OnLevelStart.Add(this, &Hint::Show);
class EventBroker : public Singleton<EventBroker> {
public:
    // The level and the game's states.

    Event<> OnLoadNewLevel;
    Event<> OnFinishLoadLevel;
    Event<> OnFinishLoadingAnimation;
    Event<> OnFirstTimeInGame;
    Event<> OnLevelStart;
    // Raised with the flag as given, false included, so a listener has to test the argument: being
    // called does not by itself mean that the level is hard.
    Event<bool> OnStartLevelHard;
    Event<float> OnUpdateLevelTimeLeft; // seconds
    Event<> OnReviveLevel;
    Event<GameMode> OnPlayerWin;
    Event<> OnFinishLevel;
    Event<> OnEnterLobbyState;
    Event<> OnExitLobbyState;
    Event<> OnEnterIngameState;
    Event<> OnUpdateIngameState; // every frame, unless paused
    Event<> OnExitIngameState;
    Event<> OnEnterEndgameState;

    void EmitLoadNewLevelEvent() const { OnLoadNewLevel.Raise(); }
    void EmitFinishLoadLevelEvent() const { OnFinishLoadLevel.Raise(); }
    // Raises OnFinishLoadingAnimation. The two names differ in spelling, so search for both when
    // tracing this event.
    void EmitFishingLoadingAnimation() const { OnFinishLoadingAnimation.Raise(); }
    void EmitFirstTimeIngame() const { OnFirstTimeInGame.Raise(); }
    void EmitStartLevelEvent() const { OnLevelStart.Raise(); }
    void EmitHardLevel(bool isHard) const { OnStartLevelHard.Raise(isHard); }
    void EmitUpdateLevelTimeLeft(float timeLeft) const { OnUpdateLevelTimeLeft.Raise(timeLeft); }
    void EmitReviveLevel() const { OnReviveLevel.Raise(); }
    void EmitPlayerWin(GameMode mode) const { OnPlayerWin.Raise(mode); }
    void EmitFinishingLevel() const { OnFinishLevel.Raise(); }
    void EmitEnterLobbyState() const { OnEnterLobbyState.Raise(); }
    void EmitExitLobbyState() const { OnExitLobbyState.Raise(); }
    // Defined in the source file because it also writes a log line, after the listeners have run.
    void EmitEnterIngameState() const;
    // Writes no log line, unlike EmitEnterIngameState; one here would be repeated at the rate of
    // the frames.
    void EmitUpdateIngameState() const { OnUpdateIngameState.Raise(); }
    void EmitExitIngameState() const { OnExitIngameState.Raise(); }
    void EmitEnterEndgameState() const { OnEnterEndgameState.Raise(); }

    // Board commands.

    Event<ICommand&> OnStartInvokeCommand;
    // Listeners get the command itself and not a copy, so a change made by one is seen by whoever
    // holds the command. The broker does not own it: a listener that keeps its address must know
    // how long the command lives.
    Event<ICommand&> OnCompleteCommand;
    Event<> OnUpdateCommandStack;
    Event<MoveCommand&> OnUndoCommand;
    Event<Object&> OnUndoChain;

    void EmitStartInvokeCommandEvent(ICommand& command) const { OnStartInvokeCommand.Raise(command); }
    void EmitCommandCompleteEvent(ICommand& command) const { OnCompleteCommand.Raise(command); }
    void EmitUpdateCommandStack() const { OnUpdateCommandStack.Raise(); }
    void EmitUndoCommandEvent(MoveCommand& command) const { OnUndoCommand.Raise(command); }
    void EmitUndoChainEvent(Object& chain) const { OnUndoChain.Raise(chain); }

    // The main puzzle.

    Event<> OnSelectScrew;
    Event<> OnUnselectScrew;
    Event<BroxScrew&> OnSelectedBolt;
    // An event like its neighbours in spite of the verb: it is the member to listen on, and
    // EmitActivatePhysic is the call that raises it.
    Event<BroxScrew&> ActivatePhysic;
    Event<BroxScrew&> DoneMoveScrewBrox;
    Event<BroxScrew&> OnBoomScrewActive;
    Event<BroxScrew&> OnTutorialPullOut;
    Event<BarSkin*> OnRemoveBarScene; // null for a chain

    void EmitSelectScrewEvent() const { OnSelectScrew.Raise(); }
    void EmitUnselectScrewEvent() const { OnUnselectScrew.Raise(); }
    void EmitSelectBoltBrox(BroxScrew& screw) const { OnSelectedBolt.Raise(screw); }
    void EmitActivatePhysic(BroxScrew& screw) const { ActivatePhysic.Raise(screw); }
    void EmitDoneMoveScrewBrox(BroxScrew& screw) const { DoneMoveScrewBrox.Raise(screw); }
    void EmitBoomScrewActive(BroxScrew& screw) const { OnBoomScrewActive.Raise(screw); }
    void EmitTutorialPullOut(BroxScrew& screw) const { OnTutorialPullOut.Raise(screw); }
    // Passes a null bar on unchanged, so a listener has to test the pointer before using it.
    void EmitRemoveBar(BarSkin* bar) const { OnRemoveBarScene.Raise(bar); }

    // Boosters.

    Event<> OnEquipBooster;
    Event<Booster> OnActivateBooster;
    Event<Booster, bool> OnMaxBoosterActive; // whether it can be used now
    Event<Booster> OnSuggestBooster;
    // Separate from OnSuggestBooster, which names a booster. A listener on one does not hear the
    // other.
    Event<> SuggestionBooster;
    Event<> OnActivateHint;
    Event<> OnActiveLightbulb;
    Event<> CancelActiveLightbulb;
    Event<> OnActiveBoosterSwap;

    void EmitActivateBoosterEvent(Booster booster) const { OnActivateBooster.Raise(booster); }
    // Raises OnMaxBoosterActive, whose name does not follow the method's. The flag goes out
    // whether true or false, so one event serves both for enabling and for disabling.
    void EmitSetBoosterActive(Booster booster, bool isActive) const {
        OnMaxBoosterActive.Raise(booster, isActive);
    }
    void EmitSuggestBooster(Booster booster) const { OnSuggestBooster.Raise(booster); }
    // The overload without an argument raises SuggestionBooster, not OnSuggestBooster, so leaving
    // out the booster reaches a different set of listeners.
    void EmitSuggestBooster() const { SuggestionBooster.Raise(); }
    void EmitActivateHint() const { OnActivateHint.Raise(); }
    void EmitActivateBoosterLightBulb() const { OnActiveLightbulb.Raise(); }
    void EmitCancelBoosterLightbulb() const { CancelActiveLightbulb.Raise(); }
    void EmitActiveBoosterSwap() const { OnActiveBoosterSwap.Raise(); }

    // Rewards and purchases.

    Event<TypeGift> OnRewardIAP;
    Event<Object&> OnReciveGold; // where the coins start
    Event<> OnSetTimeBonus;
    Event<> OnPlayerEquipSkin;
    Event<> OnPlayerSaveToken;
    Event<> OnPiggyBankEarn;
    // This event and OnClaimDailyLogin have no Emit method here, so a raiser calls Raise on the
    // member itself.
    Event<DailyRewardElement&> OnClaimDailyReward;
    Event<> OnClaimDailyLogin;

    void EmitRewardIAP(TypeGift type) const { OnRewardIAP.Raise(type); }
    void EmitReciveGold(Object& origin) const { OnReciveGold.Raise(origin); }
    void EmitSetTimeBonusEvent() const { OnSetTimeBonus.Raise(); }
    void EmitPlayerEquipSkin() const { OnPlayerEquipSkin.Raise(); }
    void EmitPlayerSaveToken() const { OnPlayerSaveToken.Raise(); }
    // Raises OnPiggyBankEarn and passes nothing on, so a listener that needs an amount must get it
    // elsewhere.
    void EmitPiggyEarnStreakEvent() const { OnPiggyBankEarn.Raise(); }

    // Screens.

    Event<TaskType> OnOpenUITask;
    Event<> OnLoadBannerEvent;
    Event<bool> ChangeTheme; // true for the light theme
    Event<bool> ShowIntro;

    void EmitOpenUITask(TaskType task) const { OnOpenUITask.Raise(task); }
    void EmitLoadBannerEvent() const { OnLoadBannerEvent.Raise(); }
    void EmitChangeTheme(bool isWhite) const { ChangeTheme.Raise(isWhite); }

    // The physics and character modes.

    Event<> OnRemoveChain;
    Event<> OnRemoveBolt;
    Event<> OnDisableAll;
    // Carries a pointer where the main puzzle's screw events carry references, so null can be
    // passed and the broker does not filter it out.
    Event<Screw*> OnRemoveHintFromScrew;
    Event<Screw*> OnTutorialActionPullOut;
    Event<Object*, Object*> OnTutorialActionPullIn;
    Event<> OnSideQuestCompleted;
    Event<> OnExtendQuestTime;
    Event<> OnShowEnemy;
    Event<> OnHideEnemy;

    void EmitRemoveChainEvent() const { OnRemoveChain.Raise(); }
    void EmitRemoveBoltEvent() const { OnRemoveBolt.Raise(); }
    void EmitDisableAllEvent() const { OnDisableAll.Raise(); }
    void EmitRemoveHintFromScrew(Screw* screw) const { OnRemoveHintFromScrew.Raise(screw); }
    void EmitTutorialActionPullOut(Screw* screw) const { OnTutorialActionPullOut.Raise(screw); }
    // Both arguments have the same type, so a swapped pair would still compile. Listeners receive
    // current first and next second.
    void EmitTutorialActionPullIn(Object* current, Object* next) const {
        OnTutorialActionPullIn.Raise(current, next);
    }
    void EmitExtendQuestTime() const { OnExtendQuestTime.Raise(); }
    void EmitShowEnemy() const { OnShowEnemy.Raise(); }
    void EmitHideEnemy() const { OnHideEnemy.Raise(); }

    // Events without arguments that go by a name, such as "suggest_booster".

    void RegisterDynamicEvent(std::string_view eventName, OwnerRef owner, std::function<void()> action);
    /// A name that nobody registered is ignored.
    void EmitDynamicEvent(std::string_view eventName) const;
    /// Removes every action under the name, whoever registered it.
    void RemoveDynamicEvent(std::string_view eventName);

    /// Clears OnReviveLevel, and no other event.
    void RemoveAllListeners() { OnReviveLevel.Clear(); }

private:
    // The transparent comparison lets EmitDynamicEvent search with a string_view without building
    // a string. An entry stays until RemoveDynamicEvent erases it, and adding another name does
    // not move the events already in the map, so an action may register a new name while its own
    // event is being raised.
    std::map<std::string, Event<>, std::less<>> dynamicEvents;
};

} // namespace game
