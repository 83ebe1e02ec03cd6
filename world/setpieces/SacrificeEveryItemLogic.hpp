#pragma once
#include <array>
#include <map>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenAnimation.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Brem {

/// A looping presentation of a sacrifice: one sprite of the list after another comes inside,
/// grows, flies off fading, and the presentation goes out, waits and comes in again, until the
/// sprites run out.
class SacrificeEveryItemLogic : public Engine::Component {
public:
    PIXELRUN_NESTED_ENUM(SacrificeItemStates, int, GoToInside = 0, Sacrifice = 1, GoToOutside = 2, Wait = 3, End = 4)

    Engine::Handle<Engine::SpriteRenderer> sacrificeSpriteRenderer;
    float sacrificeMaxDistance = 3;
    float sacrificeTime = 1;
    float delayBetweenSacrificeAnimation = 0.2f;
    float finalScaleItem = 1.5f;
    /// Each step's animation (its object is shown while the step lasts).
    std::map<SacrificeItemStates, Engine::Handle<Engine::TweenAnimation>> sacrificeSteps;
    std::vector<Engine::SpriteRef> spritesToSacrifice;
    SacrificeItemStates currentStep = SacrificeItemStates::GoToInside;

    static void Describe(Engine::TypeBuilder<SacrificeEveryItemLogic>& t);

    void NextStep(SacrificeItemStates step);
    void PrepareSacrifice();
    void SetNextSprite();
    void SacrificeItemBehaviour(Engine::SpriteRenderer& spriteRenderer);

protected:
    void Start() override;

private:
    Engine::TweenAnimation* StepAnimation(SacrificeItemStates step) const;

    Engine::Sequence sacrifice_;
};

}  // namespace Brem
