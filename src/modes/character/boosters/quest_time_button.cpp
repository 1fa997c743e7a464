#include "modes/character/boosters/quest_time_button.h"

#include "core/events/event_broker.h"
#include "core/sound/sound_manager.h"
#include "modes/character/boosters/quest_timer.h"
#include "screens/kit/kit.h"
#include "services/ads/pellino_ad_manager.h"

namespace game {

QuestTimeButton::QuestTimeButton() {
    Sized(kBoosterFaceSize);
    Rect& inside = AddChild(this, "content").Stretch();
    face = AddBoosterFace(inside, "boosters/quest_time", "+TIME", palette::kConfirm);
    content = inside.object;
}

void QuestTimeButton::OnCreate() {
    face.button->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySoundButton();
        Apply();
    });
}

void QuestTimeButton::Apply() {
    // With no quest running there is nothing to extend, and no video is asked for.
    if (!QuestTimer::Running() || !IsRoundUndecided()) return;
    PellinoAdManager::ShowAdsReward(
        this, [this] { AddTime(); }, kPlacement);
}

void QuestTimeButton::AddTime() {
    EventBroker::Instance()->EmitExtendQuestTime();
}

void QuestTimeButton::ShowWhereTimed() {
    // From the role card on, so that the booster column stands still as play begins.
    const bool isTimed = QuestTimer::Timing() != nullptr;
    if (content->IsActive() != isTimed) content->SetActive(isTimed);
}

} // namespace game
