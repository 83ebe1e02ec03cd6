/*
 * Sets a logo's shadow distance from the current language, once in Awake and again from a listener
 * on the Localize component. Without that component the distance is set only once.
 */
#include "services/localization/LogoShadowLocalization.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/ui/Shadow.hpp"

namespace Brem::Services {

Engine::Vec2 LogoShadowLocalization::DistanceFor(std::string_view languageCode) {
    // The match is exact, so a code such as "ja-JP" takes the default distance.
    return languageCode == "ja" ? JapaneseDistance : DefaultDistance;
}

void LogoShadowLocalization::Awake() {
    shadow_ = GetComponent<Engine::Shadow>();
    if (!shadow_) Engine::Console::Warning("LogoShadowLocalization on '" + Owner().Name() + "' finds no Shadow");
    ApplyDistance();
    if (Engine::Localize* localize = GetComponent<Engine::Localize>()) {
        localize_ = localize;
        // The listener captures a handle in place of this and checks it on each call, so it does
        // nothing once the handle no longer resolves.
        Engine::Handle<LogoShadowLocalization> self(this);
        listener_ = localize->AddLocalizeListener([self] {
            if (LogoShadowLocalization* me = self.Get()) me->ApplyDistance();
        });
    }
}

void LogoShadowLocalization::OnDestroy() {
    if (Engine::Localize* localize = localize_.Get()) localize->RemoveLocalizeListener(listener_);
}

void LogoShadowLocalization::ApplyDistance() {
    if (Engine::Shadow* shadow = shadow_.Get())
        shadow->SetEffectDistance(DistanceFor(Engine::Localization::Current().CurrentLanguage()));
}

}  // namespace Brem::Services
