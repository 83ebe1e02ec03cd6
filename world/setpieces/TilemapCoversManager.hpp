#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Engine {
class Collider2D;
class Tilemap;
class TilemapRenderer;
}  // namespace Engine

namespace Brem {

/// The cover tiles over the insides of buildings and caves: while something stands in the
/// covers' trigger volume where the cover tilemap has a tile over the hero, the covers fade out;
/// they fade back in when it leaves. The covers' opacity is the alpha of their renderer's colour
/// (1 opaque, 0 see-through).
class TilemapCoversManager : public Engine::Component,
                             public Engine::ITriggerListener,
                             public Services::ITilemapCoversManager {
public:
    /// The opacity an editor previews the covers with.
    float editorOpacity = 0.5f;
    float fadeDuration = 0.35f;
    Engine::Ease fadeEase = Engine::Ease::OutQuad;
    bool isOpaque = true;

    static void Describe(Engine::TypeBuilder<TilemapCoversManager>& t);
    static TilemapCoversManager* Instance();

    /// The cover tilemap on this object (taken when the component starts).
    Engine::Tilemap* coverTilemap() const { return tilemap_.Get(); }
    float Opacity() const;

    /// Fades the covers out when the hero stands under a cover tile (or when forced); `show`
    /// false fades them in. Only while the component is on.
    void Show(bool show, bool forceShow);
    void Hide();
    /// See-through for good, and inert (the super form).
    void DisablePermanently() override;
    /// Shows (forced) or hides the covers, then switches the component on or off.
    void SetCovers(bool enabled, bool show) override;

    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void FadeTo(float opacity);

    Engine::Handle<Engine::Tilemap> tilemap_;
    Engine::Handle<Engine::TilemapRenderer> renderer_;
    Engine::Tween fade_;
};

}  // namespace Brem
