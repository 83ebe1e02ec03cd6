#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "world/cannons/CannonType.hpp"

namespace Engine {
class Collider2D;
}

namespace Brem {

class ChatData;

/// The cannon shop: the hero walking in is told to take the free bag, to bring more gems, or is
/// sold the cannon for the gems in his bag (the price exactly, leaving the rest); a cannon
/// already bought (or the Beach one, never sold) gets the thanks. The shopkeeper speaks in the
/// world's balloon until the hero walks out.
class CannonShop : public Engine::Component, public Engine::ITriggerListener {
public:
    int requiredRupees = 5;
    CannonType cannonToUnlock = CannonType::Undefined;
    std::string takeTheBagText = "Pick up that bag. It's free!!";
    std::string notEnoughRupeesText =
        "You can use that bag to collect gems. Bring me 5 and I'll give you something nice...";
    std::string sellCannonText =
        "Yeah, juicy gems. Thanks for purchasing our top notch cannons. It'll soon be installed in your property";
    std::string alreadyAcquiredText =
        "I hope you enjoy your cannon. By the way, we are not responsible for any malfunction it may present";

    static void Describe(Engine::TypeBuilder<CannonShop>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    /// What the shopkeeper answers the hero now (selling when he can pay).
    const std::string& Serve();

private:
    void Say(const std::string& text);

    std::shared_ptr<ChatData> balloon_;
};

}  // namespace Brem
