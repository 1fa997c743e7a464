/*
 * Holds one flag for the whole process, true until the setter changes it.
 */
#include "platform/services/reachability.h"

namespace platform {
namespace {

bool networkReachable = true;

} // namespace

bool IsNetworkReachable() {
    return networkReachable;
}

void SetNetworkReachable(bool reachable) {
    networkReachable = reachable;
}

} // namespace platform
