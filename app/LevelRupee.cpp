#include "app/LevelRupee.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/tween/Tweens.hpp"

namespace App {

void LevelRupee::Pick(Brem::Services::IRupeeBag& bag) {
    if (picked_) return;
    picked_ = true;
    // The bag is an item of the hero: it is reached by its component while it exists.
    auto* bagComponent = dynamic_cast<Engine::Component*>(&bag);
    Engine::Handle<Engine::Component> bagHandle(bagComponent);
    Brem::Services::IRupeeBag* raw = &bag;
    Engine::Handle<Engine::SceneObject> self(&Owner());
    Engine::Transform& t = GetTransform();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::MoveY(t, t.Position().y + 0.5f, 0.25));
    s.Join(Engine::Tweens::Scale(t, 0, 0.25));
    s.AppendCallback([bagHandle, raw, isComponent = bagComponent != nullptr, self] {
        if (!isComponent || bagHandle.Get()) raw->AddRupees(1);
        if (Engine::SceneObject* o = self.Get()) o->GetWorld().Destroy(o);
    });
}

}  // namespace App
