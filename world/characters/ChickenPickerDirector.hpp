#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
class AudioSource;
}

namespace Brem {

class UnscaledTimeCountdown;
namespace Services {
struct E_ItemPicked;
}

/// Watches the chickens the hero picks up in the gameplay scene: the second one destroys the
/// world (music off, pause and input blocked, the end-of-the-world effects) and, the explosion's
/// length plus a few seconds of real time later, the game goes back to the title screen
/// without an ending.
class ChickenPickerDirector : public Engine::Component {
public:
    /// The secondary goal unlocked by the second chicken.
    std::string On2ChickenPickedOptionalProgression = "2_CHICKENS";
    int maxChickens = 2;
    /// Seconds after the explosion's clip.
    int delayWhenExplossionEnds = 5;
    Engine::Handle<Engine::AudioSource> explossion;
    int currentChickens = 0;
    std::shared_ptr<UnscaledTimeCountdown> countdown;

    static void Describe(Engine::TypeBuilder<ChickenPickerDirector>& t);

    void OnItemPicked(const Services::E_ItemPicked& e);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    EventToken timeoutToken_ = 0;
};

}  // namespace Brem
