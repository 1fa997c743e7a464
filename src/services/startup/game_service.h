#pragma once

#include "core/scene/singleton.h"

namespace game {

enum class VerifyServices { Verifying, Done, Error };

/// Starts attribution, analytics, the remote configuration and notifications on the main scene's first frame.
class GameService final : public Singleton<GameService> {
public:
    static constexpr SingletonAttribute kSingleton{"GameService", true};

    /// Events raised while this is false are dropped.
    static inline bool AnalyticsInitialized = false;
    /// Set only when starting the services failed.
    static inline bool IsLoadRemoteConfigSucces = false;

private:
    void OnStart() override;
    void InitData();
    Routine InitServices();
    void InitializeServices();

    VerifyServices servicesReady = VerifyServices::Verifying;
};

} // namespace game
