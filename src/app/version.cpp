/*
 * Gives the text of the QUARTERTURN_VERSION macro as a view, without copying.
 */
#include "app/version.h"

namespace game {

std::string_view Version() {
    return QUARTERTURN_VERSION;
}

} // namespace game
