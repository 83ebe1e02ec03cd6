/*
 * Places objects on one shared canvas and keeps them ordered by priority. Both Instantiate and
 * AddInstance first parent the object to the canvas, creating it if needed, and then let
 * Synchronize choose its place among the siblings and record it in the list. The list holds
 * handles, so entries of destroyed objects stay in it and are skipped.
 */
#include "menus/frontend/GlobalCanvasProvider.hpp"

#include <stdexcept>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"

namespace Brem {

Engine::Transform& GlobalCanvasProvider::GlobalCanvas() {
    // The handle is also empty after the canvas has been destroyed, so a new one is built here.
    // The old entries described children of the lost canvas and are dropped with it.
    if (!globalCanvas_) {
        auto canvas = Engine::Resources::Load<Engine::ObjectTemplate>(kCanvasResourcePath);
        if (!canvas) throw std::runtime_error(std::string("The global canvas template \"") + kCanvasResourcePath +
                                              "\" is missing");
        Engine::SceneObject* object = Engine::Templates::Instantiate(*canvas);
        object->SetName(canvas->RootName());
        object->GetWorld().DontDestroyOnLoad(object);
        globalCanvas_ = object;
        items_.clear();
    }
    return globalCanvas_->GetTransform();
}

Engine::SceneObject* GlobalCanvasProvider::Instantiate(const Engine::ObjectTemplate& element, int priority,
                                                       const std::optional<std::string>& name) {
    Engine::SceneObject* instance = Engine::Templates::Instantiate(element, &GlobalCanvas());
    if (!instance) return nullptr;
    instance->SetName(name ? *name : element.RootName());
    Synchronize(*instance, priority);
    return instance;
}

void GlobalCanvasProvider::AddInstance(Engine::SceneObject* element, int priority, const std::optional<std::string>&) {
    if (!element) return;
    element->GetTransform().SetParent(&GlobalCanvas(), true);
    Synchronize(*element, priority);
}

// With priorities 0, 10, 10 placed, a 5 stops at the first 10 and the list becomes 0, 5, 10, 10.
// Another 10 finds nothing higher and is appended, so equal priorities keep their order of
// arrival.
void GlobalCanvasProvider::Synchronize(Engine::SceneObject& instance, int priority) {
    // The instance goes just behind the first placed object of a higher priority. That object's
    // own place among the canvas's children is taken, not its place in the list: an object
    // destroyed while on the canvas leaves the two counts apart.
    for (size_t i = 0; i < items_.size(); ++i) {
        Engine::SceneObject* placed = items_[i].gameObject.Get();
        if (!placed || items_[i].priority <= priority) continue;
        instance.GetTransform().SetSiblingIndex(placed->GetTransform().GetSiblingIndex());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), GlobalCanvasData{priority, &instance});
        return;
    }
    items_.push_back(GlobalCanvasData{priority, &instance});
}

}  // namespace Brem
