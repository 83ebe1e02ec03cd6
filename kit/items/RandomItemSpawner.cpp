/*
 * Releases random item copies in batches, drawing on two limits that last between calls: the
 * remaining count and, when templates are removed on use, the shrinking template list. Spawn's
 * result tells the caller whether either has run out.
 */
#include "kit/items/RandomItemSpawner.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "kit/util/KitRandom.hpp"
#include "kit/util/TemplateCopies.hpp"

namespace Stridekit {

bool RandomItemSpawner::Spawn() {
    if (itemTemplates.empty() || numberToSpawn < 1) return false;
    int velocityIndex = 0;
    bool velocityPicked = false;
    // With numberToSpawn 3 and spawnsPerHit 2, the first call makes two passes and returns true,
    // the second makes one and returns false.
    for (int i = 0; i < spawnsPerHit && !itemTemplates.empty() && numberToSpawn >= 1; ++i) {
        const int pick = KitRandom::Range(0, static_cast<int>(itemTemplates.size()));
        // A shared pointer copy keeps the template alive after the erase below.
        const std::shared_ptr<Engine::ObjectTemplate> chosen = itemTemplates[static_cast<size_t>(pick)];
        if (removeFromListOnSpawn) itemTemplates.erase(itemTemplates.begin() + pick);
        Engine::SceneObject* made =
            chosen ? CopyTemplate(*chosen, GetTransform().Position() + spawnPositionOffset, "RandomItemSpawner")
                   : nullptr;
        if (made && !spawnVelocities.empty()) {
            if (auto* body = made->GetComponent<Engine::Rigidbody2D>()) {
                const int n = static_cast<int>(spawnVelocities.size());
                Engine::Vec3 v;
                if (spawnsPerHit < 2) {
                    v = spawnVelocities[static_cast<size_t>(KitRandom::Range(0, n))];
                } else {
                    // The items of one call fan out over consecutive velocities from a random start.
                    if (!velocityPicked) {
                        velocityIndex = KitRandom::Range(0, n);
                        velocityPicked = true;
                    }
                    // With three velocities and a start of 2, passes 0, 1 and 2 use entries 2, 0
                    // and 1.
                    v = spawnVelocities[static_cast<size_t>((velocityIndex + i) % n)];
                }
                body->SetVelocity({v.x, v.y});
            }
        }
        // Every pass counts, even one whose template is null.
        --numberToSpawn;
    }
    return numberToSpawn >= 1 && !itemTemplates.empty();
}

}  // namespace Stridekit
