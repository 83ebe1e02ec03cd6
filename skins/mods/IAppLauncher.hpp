#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/container/MulticastEvent.hpp"

namespace Brem {

/// Starts an external tool and tells when it has closed.
class IAppLauncher {
public:
    virtual ~IAppLauncher() = default;
    virtual EventToken AddOnAppClosed(std::function<void()> listener) = 0;
    virtual bool RemoveOnAppClosed(EventToken token) = 0;
    /// Called once a frame while the launcher's component lives.
    virtual void Update() = 0;
    virtual void Run() = 0;
};

/// No tool: running it reports it closed at once.
class DummyAppLauncher : public IAppLauncher {
public:
    EventToken AddOnAppClosed(std::function<void()> listener) override { return onAppClosed.Add(std::move(listener)); }
    bool RemoveOnAppClosed(EventToken token) override { return onAppClosed.Remove(token); }
    void Update() override {}
    void Run() override { onAppClosed.Invoke(); }

private:
    MulticastEvent<> onAppClosed;
};

/// The launcher of a tool.
class AppLauncherFactory {
public:
    /// Always a new DummyAppLauncher: this edition starts no external tools.
    static std::shared_ptr<IAppLauncher> GetInstance(const std::string& appPath, const std::string& arguments);
};

}  // namespace Brem
