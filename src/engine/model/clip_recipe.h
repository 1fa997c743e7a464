#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/model/model.h"

namespace engine {

/// What moves a figure, from a model's source.
struct Figure {
    std::vector<ModelClip> clips;
    std::vector<Animator::Transition> transitions;
    std::map<std::string, float> parameters;
    std::string firstClip;
};

/// Reads `clips`, `transitions`, `parameters` and `play`; tracks name parts of `partNames`. Throws
/// ContentError naming the place.
Figure ReadFigure(const Json& source, const std::vector<std::string>& partNames);

/// "Speed > 0.1", "Speed < 0.1", "Pose == 2", "Pose != 2", "Run" or "!Run".
Animator::Condition ReadCondition(const Json& value);

} // namespace engine
