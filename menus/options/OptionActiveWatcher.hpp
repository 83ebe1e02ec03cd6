#pragma once
#include <functional>

#include "engine/Component.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem {

/// Tells when its object (a row of an options tab) is shown or hidden, with the object's index
/// among its siblings.
class OptionActiveWatcher : public Engine::Component {
public:
    std::function<void(int)> onEnable;
    std::function<void(int)> onDisable;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Brem
