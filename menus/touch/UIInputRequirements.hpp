#pragma once
#include "run/triggers/TriggerRequirements.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Passes while the touch controls are in `mode`; never on an edition without touch controls.
class UIInputModeRequirement : public ITriggerRequirement {
public:
    static void Describe(Engine::TypeBuilder<UIInputModeRequirement>& t);
    Services::UIInputMode mode = Services::UIInputMode::Bottom;
    bool CheckRequirement() override;
    void Log(bool debug) override;
};

/// Passes when the edition's having touch controls is `available`.
class UIInputAvailableRequirement : public ITriggerRequirement {
public:
    static void Describe(Engine::TypeBuilder<UIInputAvailableRequirement>& t);
    bool available = true;
    bool CheckRequirement() override;
    void Log(bool debug) override;
};

/// Passes while the touch controls are being adjusted.
class UIInputAdjustmentActivated : public ITriggerRequirement {
public:
    static void Describe(Engine::TypeBuilder<UIInputAdjustmentActivated>& t);
    bool CheckRequirement() override;
    void Log(bool debug) override;
};

}  // namespace Brem
