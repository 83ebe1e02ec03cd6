/*
 * Asks the progression service once, at start, whether this star's ending is unlocked; if so it
 * whitens the image, grows the star from nothing and then makes it wobble.
 */
#include "proto/endings/ProgressStar.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "world/WorldRandom.hpp"

namespace Proto {

void ProgressStar::Describe(Engine::TypeBuilder<ProgressStar>& t) { t.Field("ending", &ProgressStar::ending); }

void ProgressStar::Start() {
    if (!Brem::Core::Get<Brem::Services::IProgressionService>()->IsProtoEndingUnlocked(ending)) return;
    if (auto* image = GetComponent<Engine::UIImage>()) image->color = Engine::Color::White();
    Engine::Transform& t = GetTransform();
    // Shrunk right away, so the star stays hidden while its delay runs.
    t.SetLocalScale({0, 0, 0});
    // The fourth sibling has index 3: it starts growing at 0.3 s and is full size at 0.6 s.
    const float delay = kStagger * static_cast<float>(t.GetSiblingIndex());
    // A random offset keeps the stars from wobbling in step.
    const float wobbleDelay = Brem::WorldRandom::Range(0, 1);
    const Engine::Handle<Engine::SceneObject> self(&Owner());
    Engine::Tweens::Scale(t, 1.0f, kGrowTime).SetEase(Engine::Ease::OutBack).SetDelay(delay).OnComplete([self, wobbleDelay] {
        if (Engine::SceneObject* o = self.Get())
            Engine::Tweens::PunchRotation(o->GetTransform(), 15, 2, 2, 1).SetDelay(wobbleDelay).SetLoops(-1);
    });
}

}  // namespace Proto
