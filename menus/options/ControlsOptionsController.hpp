#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem {

namespace Services {
class IInputService;
}
class OptionTabs;

/// On the controls tab of the options menu. On an edition with on-screen touch controls the tab
/// shows only while a gamepad is connected (the focus leaves the tab before it disappears);
/// elsewhere it always shows.
class ControlsOptionsController : public Engine::Component {
public:
    OptionTabs* Tabs() const { return tabs_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAvailabilityChanged(bool available);

    Engine::Handle<OptionTabs> tabs_;
    std::shared_ptr<Services::IInputService> input_;
    EventToken token_ = 0;
};

}  // namespace Brem
