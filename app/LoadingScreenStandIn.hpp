#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem::Services {
class SceneAsyncLoader;
}

namespace App {

/// Stands in for the loading screen until the menus exist: on its first frame it starts loading
/// the gameplay scene in the background and shows it as soon as it is ready.
class LoadingScreenStandIn : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LoadingScreenStandIn>&) {}

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Brem::Services::SceneAsyncLoader> loader_;
    bool shown_ = false;
};

}  // namespace App
