#pragma once

namespace engine {

/// How progress is spread over time. "In" starts slowly, "Out" ends slowly.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress at `time` in 0..1: exactly 0 and 1 at the ends; Back and Elastic overshoot between them.
float Evaluate(Ease ease, float time);

} // namespace engine
