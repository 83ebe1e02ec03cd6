#pragma once
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

/// The way into the mini-game from inside a run of the main game: `delay` seconds of game time
/// after it starts, the screen closes; once it is closed the milestone of having found the
/// mini-game is unlocked and its loading scene loaded. The family stays the main one: the
/// loading scene changes it.
class LoadPrototypeScene : public Engine::Component {
public:
    float delay = 5;

    static void Describe(Engine::TypeBuilder<LoadPrototypeScene>& t);

protected:
    void Start() override;
};

}  // namespace Proto
