/*
 * Declares a health bar that reads its source in Update, with no event handlers on the health
 * itself. Init and UpdateImage are virtual, so a subclass can change how the source is found or
 * drawn.
 */
#pragma once
#include "character/core/EventRecords.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/hud/LoaderWait.hpp"

namespace Stridekit::Extras {

/// Health as a bar: the bar image's width is the health's share of its maximum times 100.
class UIHealth_PercentageBar : public Engine::Component {
public:
    Engine::Handle<CharacterHealth> characterHealth;
    // Not described for serialization, since Init fills it from the component's own object.
    Engine::Handle<Engine::UIImage> barImage;
    Engine::Handle<CharacterLoader> characterLoader;

    virtual void UpdateImage();
    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);

    static void Describe(Engine::TypeBuilder<UIHealth_PercentageBar>& t) {
        t.Field("characterHealth", &UIHealth_PercentageBar::characterHealth)
            .Field("characterLoader", &UIHealth_PercentageBar::characterLoader);
    }

protected:
    void Start() override { Init(); }
    void Update() override { UpdateImage(); }
    // Ends a wait whose callback would still point at this component.
    void OnDestroy() override { loaderWait_.Release(); }
    virtual void Init();

private:
    LoaderWait loaderWait_;
};

}  // namespace Stridekit::Extras
