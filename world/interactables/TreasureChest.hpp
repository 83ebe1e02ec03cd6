#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/hero/HeroInterfaces.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class AudioSource;
class Collider2D;
class ObjectTemplate;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// A chest the hero opens with the action button: he walks to its side, heaves its lid and its
/// content (a treasure item) rises out of it. A hero who already carries `item` (a respawn at a
/// pedestal) finds it open and empty.
class TreasureChest : public Engine::Component, public Engine::ITriggerListener, public IInteractable {
public:
    ItemTypes item = ItemTypes::None;
    std::shared_ptr<Engine::ObjectTemplate> content;
    Engine::SpriteRef openSprite;
    Engine::SpriteRef closeSprite;
    /// The hero opens it standing this far along x from the chest.
    float pickingChestPosition = 0;
    float heroWalkingTimeout = 3;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    Engine::Handle<Engine::Collider2D> collider;
    Engine::Handle<Engine::AudioSource> forceSound;
    Engine::Handle<Engine::AudioSource> openSound;
    Engine::SceneEvent onChestOpen;
    bool isOpen = false;

    /// The lid is heaved for this long before it opens.
    static constexpr float GrabTime = 0.8f;
    /// The content appears this far above the chest.
    static constexpr float ContentHeight = 0.5f;

    static void Describe(Engine::TypeBuilder<TreasureChest>& t);

    bool IsInteractionAvailable() override { return !isOpen; }
    void Interact() override;
    void Open();
    void Close();
    void RemoveContent();
    void RetrieveItem();
    void ChestOpenRequest(ItemTypes picked);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool OffersTo(const Engine::Collider2D& other) const;
    void OpenWithContent();
};

}  // namespace Brem
