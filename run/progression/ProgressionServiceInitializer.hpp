#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

/// A scene component through which a scene reaches (and so builds) the progression service.
class ProgressionServiceInitializer : public Engine::Component {
public:
    std::shared_ptr<Services::IProgressionService> ProgressionService() const {
        return Core::Get<Services::IProgressionService>();
    }
};

}  // namespace Brem
