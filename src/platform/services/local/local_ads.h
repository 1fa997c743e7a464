#pragma once

// The local ad source serves the game's own cards and strips, which pay nothing and need no network.

#include <functional>

#include "platform/services/ads.h"

namespace platform {

/// The part of the game that draws the local ads.
class AdPresenter {
public:
    /// Covers the screen. `closed` is told whether the card ran to its end.
    virtual void ShowCard(AdKind kind, std::function<void(bool completed)> closed) = 0;
    virtual void SetStripVisible(AdKind kind, bool visible) = 0;

protected:
    ~AdPresenter() = default;
};

/// With no presenter a full-screen ad fails to display.
void SetAdPresenter(AdPresenter* presenter);

/// The ways of an ad network that tools and tests can ask for.
enum class LocalAdMode { Ready, None, InterstitialOnly, FailShow };

/// Counts at once, also for loads that have already succeeded or failed.
void SetLocalAdMode(LocalAdMode mode);

} // namespace platform
