#pragma once

namespace platform {

/// An estimate. GL ES has no way to ask, and phones share their memory with the graphics processor, so
/// this is half of the system's.
int GraphicsMemoryMegabytes();

} // namespace platform
