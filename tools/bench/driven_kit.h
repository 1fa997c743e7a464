#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "drive/driver.h"
#include "engine/assets/json.h"
#include "engine/render/display.h"
#include "platform/window.h"

// What the measurements on the game under the driver share.
namespace bench {

/// Runs the measurement in a child, on a game of its own with an empty data folder, its random numbers drawn
/// from `seed`.
engine::Json WithDriver(const std::function<engine::Json(game::Driver&)>& measure, uint64_t seed = 1);

/// The longest time from one frame to the next, saving included, among the frames that count.
class SlowestFrame {
public:
    explicit SlowestFrame(std::function<bool()> counts);

    /// `wallMs` and `cpuMs`.
    engine::Json Result() const;

private:
    double wallMark = 0;
    double cpuMark = 0;
    bool counted = false;
    double wallMs = 0;
    double cpuMs = 0;
};

/// A window of the floor's size that needs no display.
struct Screen {
    static std::unique_ptr<platform::Window> Open();

    std::unique_ptr<platform::Window> window = Open();
    engine::Display display{*window};
};

/// Whole frames, the game's own work included, each drawn whether it differs from the last or not: the
/// median `frameMs` and the most `drawCalls`.
engine::Json MeasureFrames(game::Driver& driver, const std::function<void()>& beforeFrame = {});

} // namespace bench
