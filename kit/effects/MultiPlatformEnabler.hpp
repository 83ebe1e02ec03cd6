#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/MultiPlatformTypes.hpp"

namespace Stridekit::Extras {

/// When it wakes, switches on (ENABLE_...) or off (DISABLE_...) the target of each condition
/// that matches this device, in order, stopping after the first match for the ..._FIRST_MATCH
/// kinds.
class MultiPlatformEnabler : public Engine::Component {
public:
    MultiPlatformEnablerType enablerType = MultiPlatformEnablerType::ENABLE_FIRST_MATCH;
    std::vector<MultiPlatformEnablerCondition> conditions;

    static void Describe(Engine::TypeBuilder<MultiPlatformEnabler>& t) {
        t.Field("enablerType", &MultiPlatformEnabler::enablerType)
            .Field("conditions", &MultiPlatformEnabler::conditions);
    }

protected:
    void Awake() override;
};

}  // namespace Stridekit::Extras
