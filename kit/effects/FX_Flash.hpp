#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "kit/effects/FX_Base.hpp"

namespace Stridekit::Extras {

/// Flashes a component's tint: the original colour and `invisibleColour` take turns
/// (`visibleTime` and `invisibleTime` seconds each) until `totalTime` has passed, then the
/// original colour is back. Runs on the engine's scaled frame time.
class FX_Flash : public FX_Base {
public:
    Engine::Color invisibleColour = Engine::Color::Clear();
    float totalTime = 0;
    float invisibleTime = 0;
    float visibleTime = 0;
    /// A sprite renderer, a line renderer or a text label.
    Engine::Handle<Engine::Component> fadeTarget;
    Engine::Color originalColor;

    void DoEffect() override;
    virtual void Flash();
    /// Reads the component's colour into originalColor; false (with a warning) when it has none.
    virtual bool SetOriginalColor(Engine::Component* component);
    virtual void SetColorForComponent(Engine::Component* component, Engine::Color color);

    static void Describe(Engine::TypeBuilder<FX_Flash>& t) {
        t.Field("invisibleColour", &FX_Flash::invisibleColour)
            .Field("totalTime", &FX_Flash::totalTime)
            .Field("invisibleTime", &FX_Flash::invisibleTime)
            .Field("visibleTime", &FX_Flash::visibleTime)
            .Field("fadeTarget", &FX_Flash::fadeTarget);
    }

protected:
    void OnDisable() override;

private:
    Engine::Routine FlashRoutine();

    bool flashing_ = false;
};

}  // namespace Stridekit::Extras
