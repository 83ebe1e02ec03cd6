/*
 * Three trigger requirements that hold no state about the controls: each check asks the
 * touch-input service again, so the answer follows the service as it changes. Log prints the
 * result of a fresh check.
 */
#include "menus/touch/UIInputRequirements.hpp"

#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"

namespace Brem {

using namespace Services;

namespace {
// Callers pass CheckRequirement() as an argument, so the check runs even when `debug` is false and
// nothing is printed.
void LogResult(bool debug, bool result) {
    if (debug) Engine::Console::Info(result ? "True" : "False");
}
}  // namespace

void UIInputModeRequirement::Describe(Engine::TypeBuilder<UIInputModeRequirement>& t) {
    t.Field("mode", &UIInputModeRequirement::mode);
}

bool UIInputModeRequirement::CheckRequirement() {
    // The null service has no mode: a requirement on it fails rather than stopping the area.
    auto service = Core::Get<IUIInputService>();
    return service->Available() && service->Mode() == mode;
}

void UIInputModeRequirement::Log(bool debug) { LogResult(debug, CheckRequirement()); }

void UIInputAvailableRequirement::Describe(Engine::TypeBuilder<UIInputAvailableRequirement>& t) {
    t.Field("available", &UIInputAvailableRequirement::available);
}

// An equality, not a plain test: with `available` false this passes just where the service is
// unavailable.
bool UIInputAvailableRequirement::CheckRequirement() { return Core::Get<IUIInputService>()->Available() == available; }

void UIInputAvailableRequirement::Log(bool debug) { LogResult(debug, CheckRequirement()); }

void UIInputAdjustmentActivated::Describe(Engine::TypeBuilder<UIInputAdjustmentActivated>&) {}

bool UIInputAdjustmentActivated::CheckRequirement() { return Core::Get<IUIInputService>()->AdjustmentMode(); }

void UIInputAdjustmentActivated::Log(bool debug) { LogResult(debug, CheckRequirement()); }

}  // namespace Brem
