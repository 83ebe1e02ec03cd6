/*
 * Declares a bar that polls its Breath in Update instead of listening for changes. Start resolves
 * the source, possibly through a loader's callback, so `breath` can stay empty for some frames.
 */
#pragma once
#include "character/core/EventRecords.hpp"
#include "character/movements/special/Breath.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/hud/LoaderWait.hpp"

namespace Stridekit::Extras {

/// The breath meter as a bar: the image's fill amount (or its width times 100) is the share of
/// breath left.
class UIBreath_PercentageBar : public Engine::Component {
public:
    Engine::Handle<Breath> breath;
    // Chooses between the image's fill amount and its width; UpdateImage reads it each frame, so
    // it can be switched at run time.
    bool useFill = true;
    // Left empty, it is taken from this component's own object in Init.
    Engine::Handle<Engine::UIImage> barImage;
    Engine::Handle<CharacterLoader> characterLoader;

    virtual void UpdateImage();
    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);

    static void Describe(Engine::TypeBuilder<UIBreath_PercentageBar>& t) {
        t.Field("breath", &UIBreath_PercentageBar::breath)
            .Field("useFill", &UIBreath_PercentageBar::useFill)
            .Field("barImage", &UIBreath_PercentageBar::barImage)
            .Field("characterLoader", &UIBreath_PercentageBar::characterLoader);
    }

protected:
    void Start() override { Init(); }
    void Update() override { UpdateImage(); }
    // The waiting callback captures this component, so the wait must end with it.
    void OnDestroy() override { loaderWait_.Release(); }
    virtual void Init();

private:
    LoaderWait loaderWait_;
};

}  // namespace Stridekit::Extras
