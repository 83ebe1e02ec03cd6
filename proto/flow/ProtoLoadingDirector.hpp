#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class UIImage;
}  // namespace Engine

namespace Brem::Services {
class SceneAsyncLoader;
}

namespace Proto {

/// Runs the mini-game's loading scene: selects the prototype family, loads its title scene in
/// the background, and once it is ready covers the screen in black and shows it. The loading is
/// done the way the game's loading screen stand-in does it until the menus' loading screen is
/// there to take it over.
class ProtoLoadingDirector : public Engine::Component {
public:
    /// The full-screen cover, black, faded in before the loaded scene shows.
    Engine::Handle<Engine::UIImage> image;
    float fadeTime = 0.2f;

    static void Describe(Engine::TypeBuilder<ProtoLoadingDirector>& t);

    /// The title scene has been shown.
    bool Shown() const { return shown_; }

protected:
    void Start() override;
    void Update() override;

private:
    void FadeToBlack();

    std::shared_ptr<Brem::Services::SceneAsyncLoader> loader_;
    bool fading_ = false;
    bool shown_ = false;
};

}  // namespace Proto
