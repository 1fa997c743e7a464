#pragma once

namespace engine {

/// A GL program of the two stages' sources; a source the driver refuses is logged.
unsigned LinkProgram(const char* vertexSource, const char* fragmentSource);

} // namespace engine
