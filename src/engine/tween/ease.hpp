#pragma once

namespace Engine {

/// How a motion is paced. `In` starts gently, `Out` ends gently; `Back` and `Elastic` overshoot.
enum class Ease {
    // clang-format off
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
    Linear,
    // clang-format on
};

/// Progress at the fraction `t` of a motion: exactly 0 up to its start and exactly 1 from its end.
float Eased(Ease ease, float t);

}  // namespace Engine
