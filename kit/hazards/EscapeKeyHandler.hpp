#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// The escape key of a level: pauses the game, and, pressed again while paused, unpauses it or
/// leaves to a menu scene; without `pauseFirst` it leaves at once (when a scene is named).
class EscapeKeyHandler : public Engine::Component {
public:
    bool pauseFirst = true;
    /// The scene to leave to; empty to only pause and unpause.
    std::string escapeWhenPausedScene;

    static void Describe(Engine::TypeBuilder<EscapeKeyHandler>& t) {
        t.Field("pauseFirst", &EscapeKeyHandler::pauseFirst)
            .Field("escapeWhenPausedScene", &EscapeKeyHandler::escapeWhenPausedScene);
    }

protected:
    void Update() override;

private:
    /// Tells every character of the scene that it leaves, then loads the scene.
    void Leave();
};

}  // namespace Stridekit
