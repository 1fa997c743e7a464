/*
 * Steps the game frame by frame on a manual clock and feeds it input between frames. Waiting,
 * tapping, dragging and typing all come down to RunFrames, which advances the clock, runs one
 * frame and lets the album look at the result. A fault that escapes a frame is remembered, and
 * from then on RunFrames refuses to go on, as it does after Quit. The constructor must set up the
 * clock, seed, screen and services before Launch boots the game, which can happen once for each
 * driver.
 */
#include "drive/driver.h"

#include "app/run.h"
#include "drive/album.h"
#include "drive/game_view.h"
#include "engine/render/display.h"
#include "platform/services/consent.h"
#include "platform/services/local/local_ads.h"
#include "platform/services/local/local_consent.h"
#include "platform/services/local/local_store.h"
#include "platform/services/reachability.h"
#include "platform/services/remote_config.h"
#include "platform/window.h"

namespace game {
namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr double kLongestStart = 60; // s

// Rounds to the nearest frame: 0.3 s is 18 frames, and 0.005 s is none.
int FramesIn(double seconds) {
    return RoundToInt(seconds * Driver::kFramesPerSecond);
}

} // namespace

Driver::Driver(const DriverOptions& options) {
    // The clock and the seed are set before the game boots, so that it starts from the given time
    // and random sequence.
    Clock::SetManual(options.now);
    Random::Shared().Seed(options.seed);
    platform::SetScreenSize(platform::FitPortrait(options.size).size);
    // Each run meets the services as a player does, whatever a run before it in this process asked of them.
    platform::SetLocalAdMode(platform::LocalAdMode::Ready);
    platform::SetLocalStoreMode(platform::LocalStoreMode::Ask);
    platform::SetNetworkReachable(true);
    platform::RemoteConfig().ClearOverrides();
    if (!OpenDataFolder(options.dataFolder)) throw DriverError("the data folder cannot be used");
    // The callback holds a pointer to this driver, so the destructor has to take it away.
    platform::SetServiceEventTap([this](const platform::ServiceEvent& event) { events.push_back(event); });
    if (!options.albumFolder.empty()) album = std::make_unique<Album>(options.albumFolder);
}

Driver::~Driver() {
    platform::SetServiceEventTap(nullptr);
}

void Driver::Launch() {
    // Marked as started before booting, so a second call is refused even if the first one threw.
    if (std::exchange(started, true)) throw DriverError("the game has already started");
    Boot();
    RunFrames(1);
}

void Driver::Start() {
    // Stored before the boot, so that the game finds the consent already given. An answer that is
    // not required is left alone.
    if (platform::Consent().Status() == platform::ConsentStatus::Required) platform::StoreConsent(true);
    Launch();
    // The limit is game time: 60 s is 3600 frames, however long they take to compute.
    if (!WaitUntil([] { return !IsLoading(); }, kLongestStart)) {
        throw DriverError("the loading screen never went away");
    }
}

void Driver::Quit() {
    // After a fault the shutdown is skipped, but the driver still counts as having quit. A second
    // call does nothing.
    if (!std::exchange(quit, true) && fault.empty()) EndRun();
}

void Driver::RunFrames(int count) {
    // These checks stand before the loop, so even a count of zero throws once the run is over.
    if (!fault.empty()) throw DriverError("the game stopped at a fault: " + fault);
    if (quit) throw DriverError("the game has quit");
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so the frame already sees its new time.
        Clock::Advance(kFrameSeconds);
        try {
            AdvanceFrame(static_cast<float>(kFrameSeconds));
        } catch (const std::exception& error) {
            // The game exits here. Another frame would start from half of this one, and might save it.
            fault = error.what();
            throw;
        }
        if (album) album->Watch(*this);
    }
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before any frame runs: one that already holds costs no time, and a
    // timeout of zero is a single test. Half a second allows 30 frames and 31 tests.
    for (int framesLeft = FramesIn(timeoutSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void Driver::Tap(Vec2 position) {
    LogDebug("Driver: tap {:.0f} {:.0f}", position.x, position.y); // tests/real-window repeats these
    Press(position);
    Release(position);
}

void Driver::Press(Vec2 position) {
    platform::FeedPointerPress({position.x, position.y});
    RunFrames(1);
}

void Driver::Move(Vec2 position) {
    platform::FeedPointerMove({position.x, position.y});
    RunFrames(1);
}

void Driver::Release(Vec2 position) {
    platform::FeedPointerRelease({position.x, position.y});
    RunFrames(1);
}

void Driver::PressKey(platform::Key key) {
    platform::FeedKey(key);
    RunFrames(1);
}

void Driver::Type(std::string_view text) {
    platform::FeedText(text);
    RunFrames(1);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one move, however short the time. The default 0.3 s makes 18 moves, and 20 frames
    // with the press and the release.
    const int frames = std::max(1, FramesIn(seconds));
    Press(from);
    // Counts from 1 up to and including the last frame, so the final move lands on the end point
    // and the release happens where the pointer already is.
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Release(to);
}

int Driver::Shot(const std::string& path) {
    // Opened at the screen size of that moment and kept for later shots. If opening fails the
    // pointer stays empty, and the next shot tries again.
    if (!window) window = platform::Window::Open({.size = platform::GetScreenSize(), .offscreen = true});
    if (!window) throw DriverError("there is no OpenGL ES 3 to draw with");
    // The display draws through the window. It is declared after it in the class, so it is
    // destroyed first.
    if (!display) display = std::make_unique<Display>(*window);
    const std::optional<int> drawCalls = display->SaveScreenshot(path);
    if (!drawCalls) throw DriverError("cannot write " + path);
    return *drawCalls;
}

std::vector<platform::ServiceEvent> Driver::TakeEvents() {
    // Leaves an empty list behind, so an event is handed out once.
    return std::exchange(events, {});
}

} // namespace game
