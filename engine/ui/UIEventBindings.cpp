/*
 * Matches incoming UI events to bindings by kind: AcceptsUIEvent tells whether a kind is taken,
 * and Run invokes its callbacks.
 */
#include "engine/ui/UIEventBindings.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void UIEventBinding::Describe(TypeBuilder<UIEventBinding>& t) {
    t.Field("kind", &UIEventBinding::kind).Field("callback", &UIEventBinding::callback);
}

void UIEventBindings::Describe(TypeBuilder<UIEventBindings>& t) { t.Field("bindings", &UIEventBindings::bindings); }

// The reference points into the vector, so adding another binding can invalidate it.
UIEvent<>& UIEventBindings::On(UIEventKind kind) {
    for (UIEventBinding& b : bindings)
        if (b.kind == kind) return b.callback;
    bindings.push_back({kind, {}});
    return bindings.back().callback;
}

// A binding counts even while its callback has no calls.
bool UIEventBindings::AcceptsUIEvent(UIEventKind kind) const {
    for (const UIEventBinding& b : bindings)
        if (b.kind == kind) return true;
    return false;
}

// Duplicate kinds all run, though On returns only the first.
void UIEventBindings::Run(UIEventKind kind) {
    // By index: a call may add bindings.
    for (size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i].kind == kind) bindings[i].callback.Invoke();
}

}  // namespace Engine
