/*
 * Counts the hero's entries with downward velocity and launches the ending of the EndLauncher
 * found at Awake.
 */
#include "world/areas/JumpCounterArea.hpp"

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void JumpCounterArea::Describe(Engine::TypeBuilder<JumpCounterArea>& t) {
    t.Field("maxJumps", &JumpCounterArea::maxJumps).Field("jumpCounter", &JumpCounterArea::jumpCounter);
}

void JumpCounterArea::Awake() { maxJumpsEnd_ = GetComponent<EndLauncher>(); }

EndLauncher* JumpCounterArea::MaxJumpsEnd() const { return maxJumpsEnd_.Get(); }

void JumpCounterArea::OnTriggerEnterAction(Engine::Collider2D& collider) {
    Hero* hero = collider.Owner().GetComponent<Hero>();
    if (!hero) return;
    const Stridekit::Character* character = hero->GetCharacter();
    // Zero velocity is not a fall, and the negated test rejects NaN too.
    if (!character || !(character->Velocity().y < 0)) return;
    ++jumpCounter;
    // The count rises first, so maxJumps 3 launches on the third fall and 0 on the first.
    if (jumpCounter >= maxJumps)
        if (EndLauncher* launcher = maxJumpsEnd_.Get()) launcher->LaunchEnding();
}

}  // namespace Brem
