#pragma once

#include <cstddef>

namespace platform {

/// Gives the memory that has been freed but kept for reuse back to the system. Cheap enough for the moment
/// a level or a scene has just been built, too dear for every frame.
void ReturnFreedMemory();

/// What of this process is in memory, in bytes.
size_t ResidentBytes();

/// Hands freed memory back while the game waits on one screen: once when it falls idle, for what was freed
/// after the last scene's build, and again whenever what is resident has grown. A hand-back releases the
/// free pages inside the heap, but the frames drawn after it allocate and free megabytes among them and
/// make those pages resident again a little at a time, so one hand-back alone does not last.
class IdleHandBack {
public:
    /// How often the resident size is read, in seconds.
    static constexpr double kCheckSeconds = 1;
    /// How far the resident size may grow while idle before it is handed back, in bytes.
    static constexpr size_t kGrowthBytes = 2 << 20;

    /// Once a frame: `seconds` of unscaled time, and whether the game is idle (nothing is built or played).
    void Update(double seconds, bool idle);

private:
    double lastCheck = -kCheckSeconds;
    bool wasIdle = false;
    /// What was resident after the last hand-back, or less since, in bytes.
    size_t mark = 0;
};

} // namespace platform
