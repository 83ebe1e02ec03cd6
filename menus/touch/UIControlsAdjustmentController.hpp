#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class SceneObject;
}

namespace Brem {

class UIControlsAnchorLimit;
class UIControlsLimits;

/// One control group's panel: in the adjustment mode its rail and adjust panel show and its
/// input panel hides, the reverse otherwise.
class UIControlsPanelController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIControlsPanelController>& t);

    Engine::Handle<Engine::SceneObject> adjustPanel;
    Engine::Handle<Engine::SceneObject> inputPanel;
    Engine::Handle<Engine::SceneObject> rail;

    void SwitchMode(bool adjustModeActive);
    bool AdjustMode() const { return adjustMode_; }
    void SetAdjustMode(bool active) { SwitchMode(active); }
    void ToogleAdjustMode() { SwitchMode(!adjustMode_); }
    float PanelPosition() const;
    void SetPanelPosition(float value);
    UIControlsLimits* Limits() const { return limits_.Get(); }

protected:
    void Awake() override;

private:
    Engine::Handle<UIControlsLimits> limits_;
    bool adjustMode_ = false;
};

/// The adjustment mode of the on-screen controls: the groups become draggable along their rails,
/// cancel leaves the mode, and leaving it writes the groups' positions and the band's height into
/// the service's layout. A reset re-applies the whole default layout (the groups one frame after
/// the band, once the band's new size is laid out); other changes apply only the mode.
class UIControlsAdjustmentController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIControlsAdjustmentController>& t);

    Engine::Handle<UIControlsPanelController> buttons;
    Engine::Handle<UIControlsPanelController> axes;
    Engine::Handle<Engine::SceneObject> adjustPanel;

    bool AdjustmentModeActive() const { return adjustmentModeActive_; }
    void SetAdjustmentModeActive(bool active) { SetAdjustmentMode(active); }
    void ToogleAdjustMode() { SetAdjustmentMode(!adjustmentModeActive_); }
    void SetAdjustmentMode(bool active);
    void ApplySettings(const Services::UIInputData& data);
    void ApplyMandatoryData(const Services::UIInputData& data);
    void UpdateData();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine PlaceGroups(Services::UIInputData data);

    Engine::Handle<UIControlsAnchorLimit> controlsScreen_;
    bool adjustmentModeActive_ = false;
    EventToken dataChanged_ = 0;
    bool subscribed_ = false;
};

}  // namespace Brem
