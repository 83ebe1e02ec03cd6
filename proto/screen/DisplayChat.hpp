#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

/// A trigger volume that makes its object speak while the hero stands in it: the hero coming in
/// shows the message in the bubble, joined to this object; the hero going out hides the bubble.
class DisplayChat : public Engine::Component, public Engine::ITriggerListener {
public:
    /// The message's localization term.
    std::string localizedTextToDisplay;

    static void Describe(Engine::TypeBuilder<DisplayChat>& t);

    virtual void Display();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
};

}  // namespace Proto
