#pragma once
#include <memory>

#include "engine/Math.hpp"
#include "engine/Promise.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/util/Chronometer.hpp"

namespace Brem {

/// The pizza spoils `time` seconds of game time after it is gained: the HUD timer runs down
/// meanwhile, and at the end the hero loses it, a rotten pizza flies off ahead and a narration
/// says why. Given to a character in time, it flies over and is gone.
class CharacterItem_Pizza : public CharacterItem {
public:
    static constexpr const char* SpoiledNarration = "narrations/foodspoiled";

    /// Force on the thrown rotten pizza (x toward the hero's facing).
    Engine::Vec2 throwForce{};
    /// Seconds until the pizza spoils.
    float time = 0;
    std::shared_ptr<Engine::ObjectTemplate> rottenPizzaTemplate;

    static void Describe(Engine::TypeBuilder<CharacterItem_Pizza>& t);

    const Chronometer& SpoilClock() const { return chronometer_; }
    /// Hands the pizza to a character; resolves when it has arrived and is gone from the hero.
    Engine::Promise<void> Give(Engine::Transform& to);
    /// The hero loses the pizza.
    void RemoveItem();

protected:
    void OnStart() override;
    void Update() override;

private:
    void Spoil();

    Chronometer chronometer_{false, false};
    bool given_ = false;
};

}  // namespace Brem
