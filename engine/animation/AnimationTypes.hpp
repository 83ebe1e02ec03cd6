#pragma once

namespace Engine {

/// Registers the animation types with the type registry: clips, animator and override
/// controllers (data assets) and the Animator and Animation components.
void RegisterAnimationTypes();

}  // namespace Engine
