#pragma once
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Localize;
class Shadow;
}  // namespace Engine

namespace Brem::Services {

/// Fits the shadow of a logo to the language: the Japanese lettering takes a shorter shadow.
/// On a logo whose object carries the shadow effect and the localize component; the distance is
/// set when it wakes and again each time the localize component has localized its text.
class LogoShadowLocalization : public Engine::Component {
public:
    static constexpr Engine::Vec2 JapaneseDistance{5, -5};
    static constexpr Engine::Vec2 DefaultDistance{8, -8};

    /// The distance for a language code.
    static Engine::Vec2 DistanceFor(std::string_view languageCode);
    /// Sets the distance for the current language on the shadow.
    void ApplyDistance();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::Shadow> shadow_;
    Engine::Handle<Engine::Localize> localize_;
    int listener_ = 0;
};

}  // namespace Brem::Services
