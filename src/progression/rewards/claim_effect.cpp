/*
 * Plays a sound chosen by the kind of gift and, for gold, also emits two events, one of which
 * carries the object that the coins start from.
 */
#include "progression/rewards/claim_effect.h"

#include "core/events/event_broker.h"
#include "core/rewards/reward_records.h"
#include "core/sound/sound_manager.h"

namespace game {

void PlayClaimEffect(TypeGift gift, Object& origin) {
    SoundManager& sounds = *SoundManager::Instance();
    switch (gift) {
        case TypeGift::GOLD:
            sounds.PlaySoundCollectCoin();
            EventBroker::Instance()->EmitReciveGold(origin);
            EventBroker::Instance()->EmitDynamicEvent("vibra_coin");
            break;
        case TypeGift::BREAK_OFF_BROX:
        case TypeGift::ADD_HOLE_BROX:
        case TypeGift::ADD_BLOCK_BROX:
            sounds.PlaySoundCollectItem();
            break;
        // Kinds without a case of their own, such as tokens, share the general reward sound.
        default:
            sounds.PlaySoundReward();
    }
}

} // namespace game
