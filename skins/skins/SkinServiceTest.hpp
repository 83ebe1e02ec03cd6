#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// A developer's bench for a test scene: previews skins on the sprite renderer of its object and
/// offers an action for every operation of the skin service, to try them by hand.
class SkinServiceTest : public Engine::Component {
public:
    static constexpr const char* previewSprite = "Viri_Stand";

    Services::SkinSourceType sourceType = Services::SkinSourceType::Unlockable;
    std::uint64_t ID = 0;
    HeroSkinTypes unlockableSkin = HeroSkinTypes::Normal;
    /// A square used to draw single pixels.
    Engine::SpriteRef boxSprite;

    static void Describe(Engine::TypeBuilder<SkinServiceTest>& t);

    void FindSkin();
    void FindUnlockableSkin();
    void SetSkin();
    void SetUnlockableSkin();
    void SetRandomAvailableSkin();
    void GetRandomNew();
    void Subscribe();
    void Unsubscribe();
    /// Draws the available list, and again on every change of it.
    void GetAllSkinsAvailable();
    void GetRandomNewAndSet();
    void GetRandomNewSetAndList();
    void Refresh();
    /// Draws the pixels of the addressed skin's preview sprite, one object each.
    void TestGetPixels();

    const std::vector<Engine::Handle<Engine::SceneObject>>& InstancedSkins() const { return instancedSkins_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// The tester shows the skin's preview and follows its later sprite changes.
    void ShowOnTester(const Services::SkinDataInfo& skin);
    void InstantiateAllSkins();
    void DestroyInstanced();
    Engine::SceneObject* RenderSpriteAsObject(const Engine::SpriteRef& sprite, Engine::Vec2 position,
                                              const std::string& name, Engine::Color color);
    Engine::Promise<void> RandomNewAndSet();
    void Follow(Engine::SpriteRenderer* renderer, const Services::SkinDataInfo& skin);
    void StopFollowing();

    std::shared_ptr<Services::IHeroSkinsService> skins_;
    Engine::Handle<Engine::SpriteRenderer> tester_;
    std::vector<Engine::Handle<Engine::SceneObject>> instancedSkins_;
    /// Every sprite listener the bench added, to remove when it goes.
    std::vector<std::pair<std::weak_ptr<Services::SkinData>, EventToken>> follows_;
    EventToken currentToken_ = 0;
    EventToken listToken_ = 0;
};

}  // namespace Brem
