#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PrototypeServices.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Proto::Services {

inline const Engine::TypeNamespace kTypeNamespace{"Proto::Services"};

/// The prototype mini-game's door. Built on the first lookup, it follows every scene change (the
/// pause popup is active exactly inside the prototype family) and steps every frame through the
/// per-frame registry, which must therefore hold a live instance then: the pause key toggles the
/// popup while a prototype scene is current.
class PrototypeProvider : public Brem::Services::IPrototypeService {
public:
    PrototypeProvider();
    PrototypeProvider(std::shared_ptr<Brem::Services::ISceneService> scenes,
                      std::shared_ptr<Brem::Services::IInputService> input);
    ~PrototypeProvider() override;
    PrototypeProvider(const PrototypeProvider&) = delete;
    PrototypeProvider& operator=(const PrototypeProvider&) = delete;

    Brem::EventToken AddOnPause(std::function<void()> listener) override { return onPause_.Add(std::move(listener)); }
    bool RemoveOnPause(Brem::EventToken token) override { return onPause_.Remove(token); }
    Brem::EventToken AddOnUnpause(std::function<void()> listener) override {
        return onUnpause_.Add(std::move(listener));
    }
    bool RemoveOnUnpause(Brem::EventToken token) override { return onUnpause_.Remove(token); }

    bool Loaded() const override;
    void SetPause(PauseController* popup) override;
    /// The registered popup while it lives, else null.
    PauseController* Pause() const;

    void Initialize() override;
    void Reset() override;
    void Shutdown() override;
    void NotifyPause() override { onPause_.Invoke(); }
    void NotifyUnpause() override { onUnpause_.Invoke(); }
    void DisplayPause() override;

private:
    void Init();
    void Step();

    Brem::MulticastEvent<> onPause_;
    Brem::MulticastEvent<> onUnpause_;
    std::shared_ptr<Brem::Services::ISceneService> scenes_;
    std::shared_ptr<Brem::Services::IInputService> input_;
    // Owned by the scene that holds it: a weak handle, so that a destroyed popup reads as none.
    Engine::Handle<PauseController> pause_;
    Brem::EventToken sceneChanged_ = 0;
    Brem::EventToken update_ = 0;
};

}  // namespace Proto::Services
