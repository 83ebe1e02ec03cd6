#pragma once
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace App {

/// A stretch of the test level that shows the letterbox, standing in for the cinematics and
/// narrations that will: while a character's hurt box is inside its trigger collider the
/// scene's letterbox bars are on.
class LetterboxZone : public Engine::Component, public Engine::ITriggerListener {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    int Inside() const { return inside_; }

private:
    int inside_ = 0;
};

}  // namespace App
