#pragma once

#include "engine/tween/ease.hpp"

/// Named curves from a fraction of a motion, 0 to 1, to its progress.
namespace Tavrin::Easing {

inline float Linear(float t) { return t; }
inline float QuadraticIn(float t) { return Engine::Eased(Engine::Ease::InQuad, t); }
inline float QuadraticOut(float t) { return Engine::Eased(Engine::Ease::OutQuad, t); }
inline float QuadraticInOut(float t) { return Engine::Eased(Engine::Ease::InOutQuad, t); }
inline float CubicIn(float t) { return Engine::Eased(Engine::Ease::InCubic, t); }
inline float CubicOut(float t) { return Engine::Eased(Engine::Ease::OutCubic, t); }
inline float CubicInOut(float t) { return Engine::Eased(Engine::Ease::InOutCubic, t); }
inline float QuarticIn(float t) { return Engine::Eased(Engine::Ease::InQuart, t); }
inline float QuarticOut(float t) { return Engine::Eased(Engine::Ease::OutQuart, t); }
inline float QuarticInOut(float t) { return Engine::Eased(Engine::Ease::InOutQuart, t); }
inline float QuinticIn(float t) { return Engine::Eased(Engine::Ease::InQuint, t); }
inline float QuinticOut(float t) { return Engine::Eased(Engine::Ease::OutQuint, t); }
inline float QuinticInOut(float t) { return Engine::Eased(Engine::Ease::InOutQuint, t); }
inline float SinusoidalIn(float t) { return Engine::Eased(Engine::Ease::InSine, t); }
inline float SinusoidalOut(float t) { return Engine::Eased(Engine::Ease::OutSine, t); }
inline float SinusoidalInOut(float t) { return Engine::Eased(Engine::Ease::InOutSine, t); }
inline float ExponentialIn(float t) { return Engine::Eased(Engine::Ease::InExpo, t); }
inline float ExponentialOut(float t) { return Engine::Eased(Engine::Ease::OutExpo, t); }
inline float ExponentialInOut(float t) { return Engine::Eased(Engine::Ease::InOutExpo, t); }
inline float CircularIn(float t) { return Engine::Eased(Engine::Ease::InCirc, t); }
inline float CircularOut(float t) { return Engine::Eased(Engine::Ease::OutCirc, t); }
inline float CircularInOut(float t) { return Engine::Eased(Engine::Ease::InOutCirc, t); }
inline float BounceIn(float t) { return Engine::Eased(Engine::Ease::InBounce, t); }
inline float BounceOut(float t) { return Engine::Eased(Engine::Ease::OutBounce, t); }
inline float BounceInOut(float t) { return Engine::Eased(Engine::Ease::InOutBounce, t); }
inline float BackIn(float t) { return Engine::Eased(Engine::Ease::InBack, t); }
inline float BackOut(float t) { return Engine::Eased(Engine::Ease::OutBack, t); }

// These swing further or more slowly than the engine's curves of the same kind.
float BackInOut(float t);
float ElasticIn(float t);
float ElasticOut(float t);
/// Doesn't quite start at 0 or end at 1.
float ElasticInOut(float t);

/// From 0 to 1, pulled towards `control`.
inline float QuadraticBezier(float t, float control) { return 2 * control * t * (1 - t) + t * t; }

}  // namespace Tavrin::Easing
