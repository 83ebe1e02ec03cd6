#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/FX_Base.hpp"
#include "kit/ui/UIDialogTyper.hpp"

namespace Engine {
class Transform;
}

namespace Stridekit::Extras {

/// A short dialog in the world: a panel (`target`) over a world point that opens with its show
/// effects, types its text through the typer among its children, and closes after
/// `autoHideTime` seconds of scaled time, when the player presses again once the text is
/// complete, or when told to. The panel sits at the point in world space and follows it every
/// frame with updateWorldPositionEachFrame.
class UIDialog : public Engine::Component {
public:
    /// Above 0: hide this many seconds after showing.
    float autoHideTime = 0;
    std::vector<Engine::Handle<FX_Base>> showEffects;
    std::vector<Engine::Handle<FX_Base>> hideEffects;
    /// The visible panel.
    Engine::Handle<Engine::SceneObject> target;
    /// The point the panel sits over; the first one a show is given is kept.
    Engine::Handle<Engine::SceneObject> worldPosition;
    bool updateWorldPositionEachFrame = true;
    Engine::Handle<UIDialogTyper> dialogTyper;

    bool Visible() const { return visible_; }

    virtual void ShowDialog();
    /// Shows the panel over `position` (none: over the kept point, else where the dialog is).
    /// Showing a dialog that is already shown starts its timers again.
    virtual void ShowDialog(Engine::Transform* position);
    virtual void HideDialog();

    static void Describe(Engine::TypeBuilder<UIDialog>& t) {
        t.Field("autoHideTime", &UIDialog::autoHideTime)
            .Field("showEffects", &UIDialog::showEffects)
            .Field("hideEffects", &UIDialog::hideEffects)
            .Field("target", &UIDialog::target)
            .Field("worldPosition", &UIDialog::worldPosition)
            .Field("updateWorldPositionEachFrame", &UIDialog::updateWorldPositionEachFrame);
    }

protected:
    /// After the frame updates, so the panel follows where its point ended up this frame.
    void LateUpdate() override;

    virtual Engine::Routine AutoHide();
    virtual Engine::Routine CheckForTyperHide();

private:
    Engine::Transform& Panel();
    void PlaceAt(Engine::Vec3 position);

    bool visible_ = false;
};

}  // namespace Stridekit::Extras
