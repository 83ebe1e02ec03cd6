#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Brem {

/// A picture of the hurt hero that carries the hero along: after every frame the hero is moved
/// to the dummy, and the picture follows the current hero skin.
class DummyBouncer : public Engine::Component {
public:
    static constexpr const char* bounceSprite = "Viri_Damaged";

    Engine::Handle<Engine::SpriteRenderer> sprite;
    std::shared_ptr<Services::IHeroSkinsService> skins;

    static void Describe(Engine::TypeBuilder<DummyBouncer>&) {}

    void SetSprite(const Services::SpriteDictionary& sprites);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    EventToken spritesToken_ = 0;
};

/// A minion that got to an item first: it takes the item (or empties its chest) and replaces the
/// minions that would have guarded it; when there is nothing left to steal it goes itself.
class ThiefMinion : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> itemToSteal;
    std::vector<Engine::Handle<Engine::SceneObject>> minionsToReplace;

    static void Describe(Engine::TypeBuilder<ThiefMinion>& t) {
        t.Field("itemToSteal", &ThiefMinion::itemToSteal).Field("minionsToReplace", &ThiefMinion::minionsToReplace);
    }

    void Steal(Engine::SceneObject* item);

protected:
    void Start() override { Steal(itemToSteal.Get()); }

private:
    void DestroyReplaced();
};

}  // namespace Brem
