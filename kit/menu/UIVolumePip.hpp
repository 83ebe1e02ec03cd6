#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIEventData.hpp"

namespace Stridekit::Extras {

class IMenu;
class UIMenuItem_Volume;

/// One pip of a volume row: pointing at it selects the volume item and sets the volume the pip
/// stands for.
class UIVolumePip : public Engine::Component, public Engine::IPointerEnterHandler {
public:
    float volume = 0;
    Engine::Handle<UIMenuItem_Volume> volumeItem;

    void Init(UIMenuItem_Volume& item, float pipVolume);
    void MouseOver();
    void OnPointerEnter(Engine::PointerEventData&) override { MouseOver(); }

    static void Describe(Engine::TypeBuilder<UIVolumePip>& t) { t.Field("volume", &UIVolumePip::volume); }

private:
    Engine::Handle<Engine::Component> menu_;
};

}  // namespace Stridekit::Extras
