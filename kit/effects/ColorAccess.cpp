/*
 * Gives callers one way to reach a tint whatever the component's type. Checking, reading and
 * writing all go through TintOf, which returns a pointer to the component's own colour field, so
 * support for another type is added there alone.
 */
#include "kit/effects/ColorAccess.hpp"

#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextLabel.hpp"

namespace Stridekit {

namespace {

/// The tint field of a component that has one, else null.
Engine::Color* TintOf(Engine::Component* component) {
    // A dynamic_cast of null gives null, so a null component falls through to the last return.
    if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(component)) return &sprite->color;
    if (auto* text = dynamic_cast<Engine::TextLabel*>(component)) return &text->color;
    if (auto* line = dynamic_cast<Engine::LineRenderer*>(component)) return &line->color;
    return nullptr;
}

}  // namespace

bool ColorAccess::CanColorComponent(const Engine::Component* component) {
    // The const_cast only lets const callers share TintOf; the pointer is compared with null and
    // not written through.
    return TintOf(const_cast<Engine::Component*>(component)) != nullptr;
}

bool ColorAccess::TryGetColor(const Engine::Component* component, Engine::Color& color) {
    const Engine::Color* tint = TintOf(const_cast<Engine::Component*>(component));
    if (!tint) return false;
    color = *tint;
    return true;
}

bool ColorAccess::TrySetColor(Engine::Component* component, Engine::Color color) {
    Engine::Color* tint = TintOf(component);
    if (!tint) return false;
    *tint = color;
    return true;
}

std::string ColorAccess::Describe(const Engine::Component* component) {
    // Answered before the component is dereferenced, so a log line can name a missing one.
    if (!component) return "null";
    return component->Owner().Name() + " (" + component->TypeName() + ")";
}

}  // namespace Stridekit
