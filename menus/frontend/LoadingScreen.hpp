#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "services/scenes/SceneData.hpp"
#include "services/util/Chronometer.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class CanvasGroup;
}

namespace Brem::Services {
class SceneAsyncLoader;
}

namespace Brem {

/// A scene loaded in the background behind a faded screen: the screen fades in, stays at least
/// `baseDelay` seconds from the end of the fade-in (longer when the load takes longer), fades
/// out, and the loaded scene replaces the loading scene.
class LoadingScreen : public Engine::Component {
public:
    PIXELRUN_NESTED_ENUM(SceneState, int, Hidden = 0, FadeIn = 1, Show = 2, FadeOut = 3)

    Services::SceneTypes scene = Services::SceneTypes::Gameplay;
    Engine::Handle<Engine::CanvasGroup> fader;
    float fadeDuration = 0.5f;
    float baseDelay = 5;
    bool startOnAwake = false;
    bool changeSceneWhenLoaded = true;
    /// Raised when the screen has faded out, before the scene is shown.
    Engine::SceneEvent onComplete;

    static void Describe(Engine::TypeBuilder<LoadingScreen>& t);

    void StartLoading();
    /// Lets the loaded scene replace this one (for owners that keep `changeSceneWhenLoaded` off).
    void ShowScene();
    /// What is left of the minimum showing time.
    float CalculateDelay() const;
    SceneState State() const { return state_; }

protected:
    void Start() override;
    void Update() override;

private:
    void ActivateGameplayScene();

    std::optional<Chronometer> loadingTime_;
    std::shared_ptr<Services::SceneAsyncLoader> sceneLoader_;
    SceneState state_ = SceneState::Hidden;
};

}  // namespace Brem
