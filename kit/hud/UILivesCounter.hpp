/*
 * Declares a label driven by events rather than by Update. Listen and Unlisten work as a pair
 * around listened_ and the three ids, which are only meaningful together.
 */
#pragma once
#include <string>

#include "character/core/EventRecords.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/hud/LoaderWait.hpp"

namespace Stridekit::Extras {

/// The lives left beside the one being played (lives − 1, never below 0), through
/// `formatString` when one is set.
class UILivesCounter : public Engine::Component {
public:
    Engine::Handle<CharacterHealth> characterHealth;
    Engine::Handle<CharacterLoader> characterLoader;
    std::string formatString;
    // Filled in Init from the component's own object; without a label UpdateText does nothing.
    Engine::Handle<Engine::TextLabel> counterText;

    virtual void UpdateText();
    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);

    static void Describe(Engine::TypeBuilder<UILivesCounter>& t) {
        t.Field("characterHealth", &UILivesCounter::characterHealth)
            .Field("characterLoader", &UILivesCounter::characterLoader)
            .Field("formatString", &UILivesCounter::formatString);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;
    virtual void Init();

private:
    void Listen();
    void Unlisten();

    LoaderWait loaderWait_;
    // The health the ids were issued by, kept apart from characterHealth, which can change before
    // Unlisten runs.
    Engine::Handle<CharacterHealth> listened_;
    // 0 stands for no handler; Unlisten resets all three ids.
    HandlerList<DamageInfoEventArgs>::Id diedId_ = 0;
    HandlerList<EventArgs>::Id loadedId_ = 0;
    HandlerList<HealedEventArgs>::Id gainId_ = 0;
};

}  // namespace Stridekit::Extras
