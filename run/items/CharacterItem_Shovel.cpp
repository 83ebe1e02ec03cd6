/*
 * Turns a use into one timed dig. OnUse takes the cell from the use's data and moves the blade;
 * when the move ends, a callback puts the blade back, removes the tile and clears `digging`, which
 * turns away further uses until then.
 */
#include "run/items/CharacterItem_Shovel.hpp"

#include "engine/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

void CharacterItem_Shovel::OnUse(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type, so such a use does
    // nothing.
    const TileCell* cell = std::any_cast<TileCell>(&data);
    if (digging || !cell) return;
    digging = true;
    // Without an active look the item itself digs.
    Engine::SceneObject* active = ActiveObject();
    Engine::Transform& blade = active ? active->GetTransform() : GetTransform();
    const Engine::Vec3 rest = blade.LocalPosition();
    Engine::Handle<CharacterItem_Shovel> self(this);
    Engine::Handle<Engine::SceneObject> bladeObject(&blade.Owner());
    // Copied because the callback runs after this call has returned, when `data` may be gone.
    const TileCell dug = *cell;
    dig_ = Engine::Tweens::NewSequence();
    dig_.SetTarget(this);
    dig_.Append(Engine::Tweens::LocalMoveY(blade, 0.125f, actionDuration).SetEase(Engine::Ease::InOutSine));
    dig_.AppendCallback([self, bladeObject, rest, dug] {
        if (Engine::SceneObject* b = bladeObject.Get()) b->GetTransform().SetLocalPosition(rest);
        if (Services::ITilemapManager* tiles = Services::ITilemapManager::Instance()) tiles->RemoveTile(dug);
        if (CharacterItem_Shovel* s = self.Get()) s->digging = false;
    });
}

}  // namespace Brem
