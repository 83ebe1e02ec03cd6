#pragma once
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class TextLabel;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// The mini-game's banner that names a treasure as the hero picks it: it grows in, holds, and
/// shrinks away (4.1 s in all). The banner that starts last is the one used; a new message does
/// not stop one that runs.
class TreasureTextManager : public Engine::Component {
public:
    static constexpr float kGrowTime = 0.8f;
    static constexpr float kHoldTime = 3.0f;
    static constexpr float kShrinkTime = 0.3f;

    Engine::Handle<Engine::TextLabel> text;

    static void Describe(Engine::TypeBuilder<TreasureTextManager>& t);

    /// Shows the translation of `locKey` in the current language; nothing without a banner.
    static void DisplayMessage(std::string_view locKey);
    static TreasureTextManager* Instance() { return instance_.Get(); }

protected:
    void Start() override;

private:
    static inline Engine::Handle<TreasureTextManager> instance_;
};

}  // namespace Proto
