#pragma once
#include "character/core/Platform.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A board on a wall that throws a character touching its launching face sideways, a short
/// delay later.
class HorizontalSpringboardPlatform : public Platform {
public:
    float springDelay = 0.2f;
    float resetDelay = 0.05f;
    /// Horizontal velocity given; its sign is the launch direction (and picks the face).
    float springVelocity = 25;
    Engine::SpriteRef sprungSprite;
    Engine::Handle<Character> character;
    Engine::SpriteRef originalSprite;

    void Init() override;
    /// A character that leaves during the delay is forgotten (see the vertical board).
    void UnParent(IMob& mob) override;
    bool SkipMovement(Character& character, Movement& movement) override;
    bool CustomCollide(PlatformCollisionArgs& args) override;

    static void Describe(Engine::TypeBuilder<HorizontalSpringboardPlatform>& t) {
        t.Field("springDelay", &HorizontalSpringboardPlatform::springDelay)
            .Field("resetDelay", &HorizontalSpringboardPlatform::resetDelay)
            .Field("springVelocity", &HorizontalSpringboardPlatform::springVelocity)
            .Field("sprungSprite", &HorizontalSpringboardPlatform::sprungSprite);
    }

protected:
    virtual Engine::Routine DelaySpring();
    virtual Engine::Routine ResetSpring();
    virtual void DoSpring();
    virtual void DoReset();

private:
    Engine::RoutineId delay_ = 0;
};

}  // namespace Stridekit
