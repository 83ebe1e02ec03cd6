#pragma once
#include <cstdint>
#include <memory>

#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "world/interactables/Pilotable.hpp"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

class SkinComponent;

/// A wardrobe in the level with which the hero changes skin during a run: using it takes over
/// the controls, opens it and shows two arrows; each left or right press puts on the previous or
/// next available skin (wrapping round at both ends); action, run or jump closes it.
class SkinWardrobe : public Pilotable {
public:
    Engine::Handle<Engine::SceneObject> leftArrow;
    Engine::Handle<Engine::SceneObject> rightArrow;
    Engine::SpriteRef openSprite;
    Engine::SpriteRef closedSprite;
    /// Set in the scene; the wardrobe does not use it.
    Engine::Handle<SkinComponent> heroSkinComponent;
    /// Where in the available list the skin last put on here is.
    int currentSkinIndex = 0;

    static void Describe(Engine::TypeBuilder<SkinWardrobe>& t);

    bool IsInteractionAvailable() override { return !InUse; }

    /// The skin change of a left or right press, without the arrow's animation.
    void SelectPreviousSkin() { SetSkinByIndex(currentSkinIndex - 1); }
    void SelectNextSkin() { SetSkinByIndex(currentSkinIndex + 1); }
    /// Puts on the skin at that place of the available list, wrapping round below 0 and past the
    /// end.
    void SetSkinByIndex(int newIndex);
    /// The place of the current skin, or 0 when it is not listed.
    void SetSkinIndex();
    /// The first place of the available list with that identifier (whatever the source); -1 when
    /// none.
    int GetSkinIndex(std::uint64_t skinID) const;

protected:
    void Awake() override;
    void Start() override;
    Engine::Promise<void> BeforeReturnControl() override;
    void AfterReturnControl() override {}
    Engine::Promise<void> BeforeGetControl() override;
    void AfterGetControl() override;
    void OnLeftPressed() override;
    void OnRightPressed() override;

private:
    static std::shared_ptr<Services::IHeroSkinsService> SkinService();
    void Show(const Engine::SpriteRef& sprite);
    /// Nudges an arrow outwards and back, from its resting place.
    static void Nudge(Engine::SceneObject* arrow, float restX, float by);

    Engine::Handle<Engine::SpriteRenderer> spriteRenderer_;
};

}  // namespace Brem
