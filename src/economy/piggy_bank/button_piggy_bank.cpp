/*
 * Shows the bank's state on a button and flies a ticket into it when the bank earns.
 * ButtonPiggyBank keeps no copy of the amount: Init reads the bank anew when the button is
 * enabled, after a win and after a token save. FXEarnPiggyBank waits for the earn event, plays its
 * flight and raises OnCompleteFX when the ticket has landed.
 */
#include "economy/piggy_bank/button_piggy_bank.h"

#include "core/events/event_broker.h"
#include "core/sound/sound_manager.h"
#include "core/statistics/statistic.h"
#include "economy/piggy_bank/piggy_data_controller.h"
#include "engine/ui/ui_tweens.h"
#include "screens/kit/kit.h"
#include "screens/router/ui_controller.h"

namespace game {

ButtonPiggyBank::ButtonPiggyBank() : Placed("features/piggy", "") {
    caption.object.name = "txtCoin";
    progressBarImg = AddChild<Box>(caption.object.Parent(), "progressBarImg", palette::kPremium, Box::kRound);
    progressBarImg->Stretch(3);
    // The bar was added to the same parent after the caption and would otherwise cover the text.
    caption.object.MoveToFront();
}

void ButtonPiggyBank::OnCreate() {
    onClick.Add(this, &ButtonPiggyBank::OnClickBtnPiggyBank);
    EventBroker::Instance()->OnPlayerWin.Add(this, &ButtonPiggyBank::Init);
    EventBroker::Instance()->OnPlayerSaveToken.Add(this, &ButtonPiggyBank::Init);
}

void ButtonPiggyBank::Init() {
    using Bank = PiggyDataController;
    LogDebug("init button piggy bank");
    // The button keeps the first picture of the present level however full the pig is; the bar
    // shows the fill.
    icon.SetSprite(Bank::Data().PigSkin(0));
    progressBarImg->SetFillAmount(Bank::Fill());
    caption.SetText(
        fmt::format("{}/{}", static_cast<int>(Bank::GetCurrentBankValue()), Bank::Data().bankCapacity));
    notification.object.SetActive(Bank::IsBreakable());
}

void ButtonPiggyBank::OnClickBtnPiggyBank() {
    SoundManager::Instance()->PlaySoundButton();
    Statistic::SetField(Statistic::OpenPiggyBank, 0);
    Screens().OpenPiggyBank();
}

FXEarnPiggyBank::FXEarnPiggyBank(Vec2 from)
    : ticket(AddChild<Image>(this, "ticket", "icons/token").Sized(110, 110).Hidden()), from(from) {}

void FXEarnPiggyBank::OnCreate() {
    EventBroker::Instance()->OnPiggyBankEarn.Add(this, &FXEarnPiggyBank::Play);
}

void FXEarnPiggyBank::Play() {
    SoundManager::Instance()->PlayFxSound(earnSound, 1);
    // A flight still under way is stopped first, or its completion would hide the ticket in the
    // middle of the new one.
    KillTweens(ticket.object);
    ticket.At(from).object.SetActive(true);
    // The ticket rests at `from` for 0.2 seconds, then takes `duration` to reach its parent's
    // origin. With the default 0.9 it lands after 1.1 seconds.
    TweenAnchored(ticket.rect, Vec2(0), duration).SetDelay(0.2f).OnComplete([this] {
        OnTicketMoveComplete();
    });
}

void FXEarnPiggyBank::OnTicketMoveComplete() {
    ticket.object.SetActive(false);
    OnCompleteFX.Raise();
}

} // namespace game
