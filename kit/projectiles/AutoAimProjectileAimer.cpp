/*
 * Aims from this object's position towards a target, whatever mob is shooting. Init settles where
 * the target comes from: one already set, the character loader's event, or a character found in
 * the world.
 */
#include "kit/projectiles/AutoAimProjectileAimer.hpp"

#include "character/core/Character.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"

namespace Stridekit {

IMob* AutoAimProjectileAimer::Target() const { return dynamic_cast<IMob*>(target.Get()); }

void AutoAimProjectileAimer::Init() {
    if (target.Get()) return;
    if (!characterLoader.Get()) characterLoader = CharacterLoader::GetCharacterLoader();
    if (CharacterLoader* loader = characterLoader.Get()) {
        // The target stays empty until the loader reports a character, and each later load
        // replaces it. The handler captures this directly, so OnDestroy has to remove it.
        loadedId_ = loader->CharacterLoaded.Add([this](Engine::Component&, const CharacterEventArgs& args) {
            if (Character* loaded = args.GetCharacter()) target = loaded;
        });
        return;
    }
    target = GetWorld().FindObjectOfType<Character>();
}

void AutoAimProjectileAimer::OnDestroy() {
    if (CharacterLoader* loader = characterLoader.Get(); loader && loadedId_ != 0)
        loader->CharacterLoaded.Remove(loadedId_);
    loadedId_ = 0;
}

Engine::Vec2 AutoAimProjectileAimer::Aim() const {
    const Engine::Component* to = target.Get();
    if (!to) return {0, 0};
    // From (4, 0) to a target at (7, 4) the difference (3, 4) becomes (0.6, 0.8).
    return (to->GetTransform().Position2D() - GetTransform().Position2D()).Normalized();
}

Engine::Vec2 AutoAimProjectileAimer::GetAimDirection(IMob&) { return Aim(); }

Engine::Vec2 AutoAimProjectileAimer::GetAimOffset(IMob&) { return Aim() * offsetDistance; }

}  // namespace Stridekit
