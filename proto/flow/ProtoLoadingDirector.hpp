#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class UIImage;
}  // namespace Engine

namespace Brem {
class LoadingScreen;
}

namespace Proto {

/// Runs the mini-game's loading scene: selects the prototype family and lets the loading screen
/// of its own object load the family's first scene behind its fade; once that screen is done it
/// covers everything in black and shows the loaded scene.
class ProtoLoadingDirector : public Engine::Component {
public:
    /// The loading screen on this object (taken when it wakes).
    Engine::Handle<Brem::LoadingScreen> loadingScreen;
    /// The full-screen cover, black, faded in before the loaded scene shows.
    Engine::Handle<Engine::UIImage> image;
    float fadeTime = 0.2f;

    static void Describe(Engine::TypeBuilder<ProtoLoadingDirector>& t);

    /// The loaded scene has been asked to show.
    bool Shown() const { return shown_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FadeToBlack();

    int completeListener_ = 0;
    bool shown_ = false;
};

}  // namespace Proto
