#include "run/items/CharacterItem_Bomb.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void CharacterItem_Bomb::Describe(Engine::TypeBuilder<CharacterItem_Bomb>& t) {
    t.Field("bombTemplate", &CharacterItem_Bomb::bombTemplate);
}

void CharacterItem_Bomb::OnUse(const std::any&) {
    Hero* hero = OwnerHero();
    if (bombPlaced || !hero || !hero->currentBomb.Get()) return;
    bombPlaced = true;
    if (bombTemplate) Engine::Templates::Instantiate(*bombTemplate, nullptr, hero->GetTransform().Position());
    // The lock is apart from the use cycle, and runs on while the hero (and so the item) is
    // hidden.
    Engine::Handle<CharacterItem_Bomb> self(this);
    Engine::Tweens::NewSequence().AppendInterval(PlacementLock).AppendCallback([self] {
        if (CharacterItem_Bomb* bomb = self.Get()) bomb->bombPlaced = false;
    });
}

}  // namespace Brem
