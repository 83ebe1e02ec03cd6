/*
 * Mirrors a mob's art by writing a signed copy of the scale, and optionally the position, cached
 * at start. Derived facers reuse FindAnimatable and Face and choose the facing themselves.
 * FindAnimatable has to run before Face, which builds on the cached values.
 */
#include "character/animation/EngineSpriteDirectionFacer.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void EngineSpriteDirectionFacer::FindAnimatable(std::string_view missingText, Engine::ConsoleLevel level) {
    if (!animatable.Find(*this)) Engine::Console::Write(level, missingText);
    cachedScale = GetTransform().LocalScale();
    cachedOffset = GetTransform().LocalPosition();
}

void EngineSpriteDirectionFacer::Start() {
    FindAnimatable("EngineSpriteDirectionFacer can't find the animatable reference", Engine::ConsoleLevel::Error);
}

void EngineSpriteDirectionFacer::Face(int facing) {
    if (facing == 0) return;
    float sign = facing > 0 ? 1.0f : -1.0f;
    if (flipLeftAndRight) sign = -sign;
    Engine::Transform& t = GetTransform();
    // Computed from the cached scale, not the current one, so calling this every frame never flips
    // the art back. A cached x of 2 facing -1 gives -2, or 2 again with flipLeftAndRight.
    t.SetLocalScale({cachedScale.x * sign, cachedScale.y, cachedScale.z});
    if (flipSpriteOffset) t.SetLocalPosition({cachedOffset.x * sign, cachedOffset.y, cachedOffset.z});
}

void EngineSpriteDirectionFacer::Update() {
    if (TimeManager::Paused()) return;
    if (const IMob* mob = animatable.Get()) Face(mob->LastFacedDirection());
}

void EngineSpriteDirectionFacer::Describe(Engine::TypeBuilder<EngineSpriteDirectionFacer>& t) {
    t.Field("flipLeftAndRight", &EngineSpriteDirectionFacer::flipLeftAndRight)
        .Field("flipSpriteOffset", &EngineSpriteDirectionFacer::flipSpriteOffset);
}

}  // namespace Stridekit
