#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// The time a round gives for its quest. It counts down in scaled time, so not while paused, and each
/// quest-time booster (the broker's `OnExtendQuestTime`) adds `extensionSeconds` while it runs.
class QuestTimer : public Component {
public:
    /// Seconds: about half of the shorter arenas' clocks, so that a watched video buys a second chance and
    /// not a second round.
    static constexpr float kExtensionSeconds = 15;

    float extensionSeconds = kExtensionSeconds;

    /// Raised once, when the time has run out.
    Event<> OnTimeUp;

    void Begin(float seconds);
    /// Stops it without raising `OnTimeUp`, as a round that has ended does.
    void Stop() { isRunning = false; }
    bool IsRunning() const { return isRunning; }
    float TimeLeft() const { return timeLeft; }
    void Extend(float seconds);

    /// The first enabled timer that is running, or null.
    static QuestTimer* Running();
    /// The first enabled timer that is running or has yet to begin (a round's under its role card), or null.
    static QuestTimer* Timing();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static std::vector<QuestTimer*>& Enabled();

    float timeLeft = 0;
    bool isRunning = false;
    bool hasBegun = false;
};

} // namespace game
