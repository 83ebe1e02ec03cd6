#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/MultiPlatformTypes.hpp"

namespace Stridekit::Extras {

/// When it wakes, multiplies the local scale of each matching condition's target by
/// `scalingFactor`, axis by axis.
class MultiPlatformScaler : public Engine::Component {
public:
    Engine::Vec3 scalingFactor{1, 1, 1};
    std::vector<MultiPlatformEnablerCondition> conditions;

    static void Describe(Engine::TypeBuilder<MultiPlatformScaler>& t) {
        t.Field("scalingFactor", &MultiPlatformScaler::scalingFactor)
            .Field("conditions", &MultiPlatformScaler::conditions);
    }

protected:
    void Awake() override;
};

}  // namespace Stridekit::Extras
