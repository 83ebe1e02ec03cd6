#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/RunServices.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Brem {

/// Shows by colour that a group of secondary goals is done: once every id is unlocked, the
/// sprite renderer on the same object takes `unlockedColor` (checked on the first frame and at
/// every change of the progression value; the colour is never set back).
class OptionalProgressionGameplayHint : public Engine::Component {
public:
    Engine::Color unlockedColor = Engine::Color::White();
    std::vector<std::string> ids;

    void Refresh(int value = 0);

    static void Describe(Engine::TypeBuilder<OptionalProgressionGameplayHint>& t) {
        t.Field("unlockedColor", &OptionalProgressionGameplayHint::unlockedColor)
            .Field("ids", &OptionalProgressionGameplayHint::ids);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::SpriteRenderer* renderer_ = nullptr;
    std::shared_ptr<Services::IProgressionService> progression_;
    EventToken progressionChanged_ = 0;
};

}  // namespace Brem
