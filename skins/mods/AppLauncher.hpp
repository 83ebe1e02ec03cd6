#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/SceneEvent.hpp"
#include "skins/mods/IAppLauncher.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Starts the external hero-creator tool kept in the streaming-assets folder and raises
/// `onAppClosed` when it has closed.
class AppLauncher : public Engine::Component {
public:
    /// The tool's path inside the streaming-assets folder.
    std::string streamingAssetsPath;
    Engine::SceneEvent onAppClosed;

    const std::string& StreamingAssetsPath() const { return streamingAssetsPath; }
    bool Initialized() const { return initialized; }

    void Awake() override;
    void Update() override;
    /// Starts the tool (initializing first when that has not succeeded yet).
    void Run();

    static void Describe(Engine::TypeBuilder<AppLauncher>& t);

private:
    void Initialize();

    std::shared_ptr<IAppLauncher> launcher;
    EventToken closedToken = 0;
    bool initialized = false;
};

}  // namespace Brem
