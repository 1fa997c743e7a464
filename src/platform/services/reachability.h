#pragma once

namespace platform {

/// Whether the outside services can be reached. The local ones always can, unless a tool says otherwise.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

} // namespace platform
