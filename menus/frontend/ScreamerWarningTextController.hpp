#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/frontend/InitialScreenDirector.hpp"

namespace Brem {

class NarrationOptionLauncher;

/// The question whether jump-scare effects are allowed, asked as a narration with two options
/// whose actions (scene data) are `ActivateScreamers` and `DeactivateScreamers`.
class ScreamerWarningTextController : public Engine::Component, public IFirstScreenQueuablePanel {
public:
    static void Describe(Engine::TypeBuilder<ScreamerWarningTextController>&) {}

    void Activate() override;
    void ActivateScreamers() { SetScreamers(true); }
    void DeactivateScreamers() { SetScreamers(false); }
    /// Stores the answer under "screamersAllowed" and tells the options' listeners.
    static void AllowScreamers(bool allowed);

protected:
    void Awake() override;

private:
    void SetScreamers(bool allowed);

    NarrationOptionLauncher* launcher_ = nullptr;
    bool answered_ = false;
};

}  // namespace Brem
