#pragma once
#include "character/core/Platform.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A board that launches a character that lands on it, a short delay later: to a higher jump
/// when the character pressed jump during the delay. The character cannot jump by itself while
/// on it; the board reads the jump press instead.
class SpringboardPlatform : public Platform {
public:
    /// Seconds between landing and launch.
    float springDelay = 0.2f;
    /// Seconds the sprung sprite stays.
    float resetDelay = 0.05f;
    /// Jump height without a jump press.
    float springHeight = 2;
    /// Jump height when jump was pressed during the delay.
    float springPlusJumpHeight = 4;
    /// True: only a fresh press counts; false: holding jump counts too.
    bool pressJumpToGetHighJump = true;
    /// Shown on the first sprite renderer in the children after the launch.
    Engine::SpriteRef sprungSprite;
    /// The character waiting to be launched.
    Engine::Handle<Character> character;
    bool jumpHasBeenPressed = false;
    Engine::SpriteRef originalSprite;

    void Init() override;
    /// A character that leaves during the delay is forgotten: it is not launched from the air,
    /// and the board takes the next one.
    void UnParent(IMob& mob) override;
    /// Every air movement is skipped.
    bool SkipMovement(Character& character, Movement& movement) override;
    bool CustomCollide(PlatformCollisionArgs& args) override;

    static void Describe(Engine::TypeBuilder<SpringboardPlatform>& t) {
        t.Field("springDelay", &SpringboardPlatform::springDelay)
            .Field("resetDelay", &SpringboardPlatform::resetDelay)
            .Field("springHeight", &SpringboardPlatform::springHeight)
            .Field("springPlusJumpHeight", &SpringboardPlatform::springPlusJumpHeight)
            .Field("pressJumpToGetHighJump", &SpringboardPlatform::pressJumpToGetHighJump)
            .Field("sprungSprite", &SpringboardPlatform::sprungSprite);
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
