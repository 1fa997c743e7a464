#pragma once

#include "core/config/constants.h"
#include "core/prelude.h"
#include "engine/render/quality.h"
#include "engine/scene/component.h"
#include "platform/device.h"

namespace game {

/// Chooses the drawing quality at the start of the run, by how much memory the device has for graphics.
class RenderController : public Component {
    void OnStart() override {
        const int megabytes = platform::GraphicsMemoryMegabytes();
        LogInfo("Graphics memory: {} MB", megabytes);
        SetQuality(megabytes < Constants::GPU_MEMORY_THRESHOLD() ? Quality::Low : Quality::High);
    }
};

} // namespace game
