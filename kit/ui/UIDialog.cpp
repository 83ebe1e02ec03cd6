/*
 * Places and activates a panel, then leaves its closing to up to two routines, one waiting for
 * time and one polling the typer. Whichever ends first calls HideDialog, which stops the other. A
 * direct HideDialog call takes the same path.
 */
#include "kit/ui/UIDialog.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Stridekit::Extras {

// Without a target the dialog's own transform is the one that moves.
Engine::Transform& UIDialog::Panel() {
    if (Engine::SceneObject* panel = target.Get()) return panel->GetTransform();
    return GetTransform();
}

void UIDialog::PlaceAt(Engine::Vec3 position) {
    Engine::Transform& panel = Panel();
    // The panel keeps its own depth: only where it shows changes.
    panel.SetPosition({position.x, position.y, panel.Position().z});
}

void UIDialog::ShowDialog() { ShowDialog(nullptr); }

void UIDialog::ShowDialog(Engine::Transform* position) {
    // A second show while shown restarts the waits instead of adding a second set of them.
    StopAllRoutines();
    if (position && !worldPosition) worldPosition = &position->Owner();
    if (position) PlaceAt(position->Position());
    else if (Engine::SceneObject* point = worldPosition.Get()) PlaceAt(point->GetTransform().Position());
    else PlaceAt(GetTransform().Position());

    if (Engine::SceneObject* panel = target.Get()) panel->SetActive(true);
    for (const auto& h : showEffects)
        if (FX_Base* effect = h.Get()) effect->StartEffect();

    dialogTyper = GetComponentInChildren<UIDialogTyper>(true);
    if (UIDialogTyper* typer = dialogTyper.Get()) {
        // Typing clears readyToHide, so it starts before the routine that polls the flag;
        // otherwise a flag left from an earlier show could close the dialog at once.
        typer->Show();
        StartRoutine(CheckForTyperHide());
    }
    if (autoHideTime > 0) StartRoutine(AutoHide());
    visible_ = true;
}

void UIDialog::HideDialog() {
    if (Engine::SceneObject* panel = target.Get()) panel->SetActive(false);
    for (const auto& h : hideEffects)
        if (FX_Base* effect = h.Get()) effect->StartEffect();
    visible_ = false;
    // Comes last because HideDialog may have been called from one of these routines, and neither
    // has work left after that call.
    StopAllRoutines();
}

Engine::Routine UIDialog::AutoHide() {
    co_await Engine::WaitSeconds{autoHideTime};
    HideDialog();
}

Engine::Routine UIDialog::CheckForTyperHide() {
    while (true) {
        UIDialogTyper* typer = dialogTyper.Get();
        if (!typer) co_return;
        if (typer->ReadyToHide()) {
            HideDialog();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

void UIDialog::LateUpdate() {
    Engine::SceneObject* point = worldPosition.Get();
    Engine::SceneObject* panel = target.Get();
    // Asks for a real target: the fallback in Panel is not used for following, and a hidden panel
    // stays put.
    if (point && updateWorldPositionEachFrame && panel && panel->ActiveInHierarchy())
        PlaceAt(point->GetTransform().Position());
}

}  // namespace Stridekit::Extras
