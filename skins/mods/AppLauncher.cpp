/*
 * Ties a scene component to a launcher from the factory: Awake creates it, Update passes the
 * frames on and Run starts it. The closing notice travels back from the launcher's event to the
 * component's scene event.
 */
#include "skins/mods/AppLauncher.hpp"

#include "engine/Application.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

std::shared_ptr<IAppLauncher> AppLauncherFactory::GetInstance(const std::string&, const std::string&) {
    return std::make_shared<DummyAppLauncher>();
}

void AppLauncher::Describe(Engine::TypeBuilder<AppLauncher>& t) {
    t.Field("streamingAssetsPath", &AppLauncher::streamingAssetsPath);
    t.Field("onAppClosed", &AppLauncher::onAppClosed);
}

void AppLauncher::Awake() { Initialize(); }

void AppLauncher::Initialize() {
    const std::string path = (Engine::Application::StreamingAssetsPath() / streamingAssetsPath).string();
    launcher = AppLauncherFactory::GetInstance(path, "");
    if (!launcher) return;
    Engine::Handle<AppLauncher> self(this);
    closedToken = launcher->AddOnAppClosed([self] {
        if (AppLauncher* l = self.Get()) l->onAppClosed.Invoke();
    });
    initialized = true;
}

void AppLauncher::Update() {
    if (launcher) launcher->Update();
}

void AppLauncher::Run() {
    // Covers a call that comes before Awake, when no launcher exists yet.
    if (!initialized) Initialize();
    // With the dummy launcher, onAppClosed is raised before this call returns.
    if (launcher) launcher->Run();
}

}  // namespace Brem
