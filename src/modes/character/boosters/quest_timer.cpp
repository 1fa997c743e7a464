/*
 * Counts a quest's time down frame by frame and raises an event when it runs out. Enabled timers
 * enter a shared list and leave it when disabled, so the booster button can find one without
 * holding a reference. The broker's event lengthens a running count.
 */
#include "modes/character/boosters/quest_timer.h"

#include <algorithm>

#include "core/events/event_broker.h"
#include "engine/scene/time.h"

namespace game {

void QuestTimer::Begin(float seconds) {
    timeLeft = std::max(seconds, 0.0f);
    isRunning = true;
    hasBegun = true;
}

void QuestTimer::Extend(float seconds) {
    if (isRunning) timeLeft += std::max(seconds, 0.0f);
}

QuestTimer* QuestTimer::Running() {
    const std::vector<QuestTimer*>& timers = Enabled();
    const auto found = std::ranges::find_if(timers, &QuestTimer::IsRunning);
    return found == timers.end() ? nullptr : *found;
}

QuestTimer* QuestTimer::Timing() {
    const std::vector<QuestTimer*>& timers = Enabled();
    // Matches before the first Begin and while counting. hasBegun stays set, so a stopped or
    // finished timer no longer matches.
    const auto found = std::ranges::find_if(
        timers, [](const QuestTimer* timer) { return timer->isRunning || !timer->hasBegun; });
    return found == timers.end() ? nullptr : *found;
}

std::vector<QuestTimer*>& QuestTimer::Enabled() {
    static std::vector<QuestTimer*> timers;
    return timers;
}

void QuestTimer::OnCreate() {
    EventBroker::Instance()->OnExtendQuestTime.Add(this, [this] { Extend(extensionSeconds); });
}

void QuestTimer::OnEnable() {
    Enabled().push_back(this);
}

void QuestTimer::OnDisable() {
    std::erase(Enabled(), this);
}

void QuestTimer::OnUpdate() {
    if (!isRunning) return;
    timeLeft -= Time::Delta();
    if (timeLeft > 0) return;
    // The state settles before the event, so a handler that calls Begin keeps its new time.
    timeLeft = 0;
    isRunning = false;
    OnTimeUp.Raise();
}

} // namespace game
