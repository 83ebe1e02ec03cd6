#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Selectable.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Engine {
class ObjectTemplate;
class Transform;
class UIImage;
}  // namespace Engine

namespace Brem {

/// One skin of the selector's row: its preview (the skin's standing sprite, following later
/// changes of the skin's sprites) and the skin it stands for.
class HeroSlot : public Engine::Selectable {
public:
    Engine::Handle<Engine::UIImage> characterPreviewImage;
    /// Raised with the slot's skin when the slot is pressed with a pointer.
    MulticastEvent<const Services::SkinDataInfo&> onClick;
    Services::SkinDataInfo Data;

    static void Describe(Engine::TypeBuilder<HeroSlot>& t);

    /// Shows the skin: its preview, the object named after it.
    void LoadInfo(const Services::SkinDataInfo& skin);
    /// A new slot from the template under the parent; null when the template has no HeroSlot.
    static HeroSlot* InstantiateSlot(const Engine::ObjectTemplate& slotTemplate, Engine::Transform& parent);
    bool Visible() const;
    void SetVisible(bool visible);

    void OnPointerDown(Engine::PointerEventData& e) override;

protected:
    void OnDestroy() override;

private:
    void ShowPreview(const Services::SpriteDictionary& sprites);
    void StopFollowing();

    std::weak_ptr<Services::SkinData> followed_;
    EventToken spritesToken_ = 0;
};

}  // namespace Brem
