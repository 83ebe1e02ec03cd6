#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brem {

/// One object placed on the global canvas and its priority.
struct GlobalCanvasData {
    int priority = 0;
    Engine::Handle<Engine::SceneObject> gameObject;
};

/// Keeps one interface canvas across scene loads (made on first use from the template at
/// "Architecture/GlobalCanvas") and places objects on it by priority: lower priorities behind,
/// equal priorities in the order they came (later ones in front).
class GlobalCanvasProvider : public Services::IGlobalCanvasService {
public:
    static constexpr const char* kCanvasResourcePath = "Architecture/GlobalCanvas";

    Engine::SceneObject* Instantiate(const Engine::ObjectTemplate& element, int priority,
                                     const std::optional<std::string>& name = std::nullopt) override;
    void AddInstance(Engine::SceneObject* element, int priority,
                     const std::optional<std::string>& name = std::nullopt) override;

    /// The canvas's transform, made on first use.
    Engine::Transform& GlobalCanvas();
    /// The placed objects, by ascending priority.
    const std::vector<GlobalCanvasData>& Items() const { return items_; }

private:
    void Synchronize(Engine::SceneObject& instance, int priority);

    std::vector<GlobalCanvasData> items_;
    Engine::Handle<Engine::SceneObject> globalCanvas_;
};

}  // namespace Brem
