#pragma once

#include "core/scene/singleton.h"

namespace game {

/// The reminders that the game does not send. Those that it does go through NotificationHelper.
class NotificationManager : public Singleton<NotificationManager> {
public:
    void InitNotiChanel() {}
    void SendNotiOpenApp() {}
    void SendNotiLuckyWheel() {}
};

} // namespace game
