/*
 * Adds up frame time until the fuse is reached, then explodes once: it gathers what lies in the
 * circle, sends the messages, loads the ending if the hero was among the finds and destroys its
 * own object.
 */
#include "run/items/PlacedBomb.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void PlacedBomb::Update() {
    if (exploded_) return;
    elapsed_ += Engine::Time::DeltaTime();
    // With a fuse of 2 and frames of 0.5 seconds, the fourth Update explodes.
    if (elapsed_ >= fuseTime) Explode();
}

void PlacedBomb::Explode() {
    // Set first, so that a later Update cannot explode again.
    exploded_ = true;
    std::vector<Engine::Collider2D*> reached;
    Engine::Physics2D::OverlapCircleAll(GetTransform().Position2D(), radius, Engine::AllLayers, reached);
    std::vector<Engine::Handle<Engine::SceneObject>> targets;
    bool heroCaught = false;
    Hero* hero = Hero::Instance();
    for (Engine::Collider2D* c : reached) {
        if (!c) continue;
        // Noted before any message goes out, because a receiver may destroy objects and leave the
        // raw collider pointers dangling.
        if (hero && &c->Owner() == &hero->Owner()) heroCaught = true;
        targets.emplace_back(&c->Owner());
    }
    // A receiver may take others with it: each is told only while it is there.
    for (const auto& target : targets)
        if (Engine::SceneObject* o = target.Get()) o->SendMessage("Break");
    if (heroCaught) GameplayDirector::LoadEnding(EndingTypes::CaughtByOwnBomb, 0.5f);
    GetWorld().Destroy(&Owner());
}

}  // namespace Brem
