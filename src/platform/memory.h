#pragma once

namespace platform {

/// Gives the memory that has been freed but kept for reuse back to the system. Cheap enough for the moment
/// a level or a scene has just been built, too dear for every frame.
void ReturnFreedMemory();

} // namespace platform
