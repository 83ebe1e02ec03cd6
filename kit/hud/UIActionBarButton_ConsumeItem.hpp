#pragma once
#include <string>

#include "engine/serialization/TypeRegistry.hpp"
#include "kit/hud/UIActionBarButton.hpp"

namespace Stridekit::Extras {

/// A button that uses up one of a stackable item per press.
class UIActionBarButton_ConsumeItem : public UIActionBarButton {
public:
    std::string item;

    void DoPointerClick() override;

    static void Describe(Engine::TypeBuilder<UIActionBarButton_ConsumeItem>& t) {
        t.Field("item", &UIActionBarButton_ConsumeItem::item);
    }

protected:
    void Init() override;
};

}  // namespace Stridekit::Extras
