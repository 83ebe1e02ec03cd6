/*
 * Switches the backdrop and the parallax mountains between dark and light as the trigger region is
 * entered and left. Trigger events and ForceBgUpdate choose a side, SetDarkBg and SetLightBg drop
 * requests for the side already chosen, and Fade carries out the change. The isOnDarkSide flag
 * flips when a fade begins, not when it ends.
 */
#include "world/setpieces/DarkBgController.hpp"

#include "character/health/CharacterHealth.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/camera/ParallaxBgManager.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void DarkBgController::Describe(Engine::TypeBuilder<DarkBgController>& t) {
    t.Field("backgroundSprite", &DarkBgController::backgroundSprite)
        .Field("transitionTime", &DarkBgController::transitionTime)
        .Field("isOnDarkSide", &DarkBgController::isOnDarkSide)
        .Field("parallaxManagers", &DarkBgController::parallaxManagers)
        .Field("mountains_0", &DarkBgController::mountains_0)
        .Field("mountains_1", &DarkBgController::mountains_1)
        .Field("mountains_2", &DarkBgController::mountains_2)
        .Field("mountains_3", &DarkBgController::mountains_3)
        .Field("mountains_4", &DarkBgController::mountains_4)
        .Field("darkMountains_0", &DarkBgController::darkMountains_0)
        .Field("darkMountains_1", &DarkBgController::darkMountains_1)
        .Field("darkMountains_2", &DarkBgController::darkMountains_2)
        .Field("darkMountains_3", &DarkBgController::darkMountains_3)
        .Field("darkMountains_4", &DarkBgController::darkMountains_4)
        .Field("polygonCollider2D", &DarkBgController::polygonCollider2D)
        .Field("health", &DarkBgController::health);
}

// Gives null as well when the registered service is of another type.
DarkBgController* DarkBgController::instance() {
    return dynamic_cast<DarkBgController*>(Services::IDarkBgController::Instance());
}

void DarkBgController::Awake() {
    if (!polygonCollider2D.Get()) polygonCollider2D = GetComponent<Engine::PolygonCollider2D>();
}

void DarkBgController::Start() {
    Services::SceneSingleton<Services::IDarkBgController>::Register(*this);
    // A health already set in the scene wins; otherwise it is looked for under the hero, if there
    // is one yet.
    if (!health.Get())
        if (Hero* hero = Hero::Instance()) health = hero->Owner().GetComponentInChildren<Stridekit::CharacterHealth>(true);
}

void DarkBgController::OnTriggerEnter2D(Engine::Collider2D&) {
    if (!Hero::Instance()) return;
    const GameplayDirector* director = GameplayDirector::Instance();
    // Once the stone is destroyed, entering the region asks for light. Without a director the
    // region counts as dark.
    if (director && director->isDarkStoneDestroyed) SetLightBg();
    else SetDarkBg();
}

void DarkBgController::OnTriggerExit2D(Engine::Collider2D&) {
    if (!Hero::Instance()) return;
    // A hero dying inside the region keeps the dark background.
    const Stridekit::CharacterHealth* life = health.Get();
    // Only a known health at zero or below keeps the dark; with no health found, leaving brings
    // the light back.
    if (life && life->CurrentHealth() <= 0) return;
    SetLightBg();
}

void DarkBgController::Fade(float alpha, bool dark) {
    // Also drops a sprite change still waiting in the old sequence. If the hero leaves 0.3 seconds
    // into a 1 second fade, the dark sprites are never set, and the restore comes at 0.8.
    transition_.Kill();
    transition_ = Engine::Tweens::NewSequence();
    if (Engine::SpriteRenderer* background = backgroundSprite.Get())
        transition_.Append(Engine::Tweens::Fade(*background, alpha, transitionTime));
    else
        transition_.AppendInterval(transitionTime);
    // Managers and sprites are copied into the callback, which therefore needs nothing from this
    // component when it runs.
    const std::vector<Engine::Handle<ParallaxBgManager>> managers = parallaxManagers;
    const std::array<Engine::SpriteRef, 5> darkSprites{darkMountains_0, darkMountains_1, darkMountains_2,
                                                       darkMountains_3, darkMountains_4};
    // The mountains change at once, halfway through the fade: at 0.5 seconds for the default time
    // of 1.
    transition_.InsertCallback(transitionTime / 2, [managers, darkSprites, dark] {
        for (const auto& handle : managers) {
            ParallaxBgManager* manager = handle.Get();
            if (!manager) continue;
            if (dark)
                manager->SetSprites(darkSprites[0], darkSprites[1], darkSprites[2], darkSprites[3], darkSprites[4]);
            else
                manager->RestoreSprites();
        }
    });
}

void DarkBgController::SetDarkBg() {
    if (isOnDarkSide) return;
    isOnDarkSide = true;
    Fade(1, true);
}

void DarkBgController::SetLightBg() {
    if (!isOnDarkSide) return;
    isOnDarkSide = false;
    Fade(0, false);
}

// Tests the hero's position against the polygon instead of waiting for a trigger event, which
// suits a hero who was moved. No hero or no region means light.
void DarkBgController::ForceBgUpdate() {
    const Hero* hero = Hero::Instance();
    const Engine::PolygonCollider2D* region = polygonCollider2D.Get();
    if (hero && region && region->OverlapPoint(hero->GetTransform().Position().xy())) SetDarkBg();
    else SetLightBg();
}

}  // namespace Brem
