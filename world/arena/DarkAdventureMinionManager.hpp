#pragma once
#include <unordered_map>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Stridekit {
class Enemy;
}

namespace Brem {

class CameraRenderedNotificator;

/// Runs the region's minions only while a camera sees them: each one's enemy component is off
/// until its notifier reports it visible, and off again once it is out of view.
class DarkAdventureMinionManager : public Engine::Component {
public:
    /// The minion's object -> the enemy on it.
    std::unordered_map<const Engine::SceneObject*, Engine::Handle<Stridekit::Enemy>> enemies;

    static void Describe(Engine::TypeBuilder<DarkAdventureMinionManager>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetRunning(Engine::SceneObject* minion, bool running);
    struct Subscription {
        Engine::Handle<CameraRenderedNotificator> notifier;
        EventToken visible = 0;
        EventToken invisible = 0;
    };
    std::vector<Subscription> subscriptions_;
};

}  // namespace Brem
