#pragma once

namespace Engine {

/// Registers the tween library's components (TweenAnimation, TweenPath) with the type registry.
void RegisterTweenTypes();

}  // namespace Engine
