#pragma once
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

/// A button's way into the mini-game; the scene binds the button to PlayProto.
class PlayProtoButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayProtoButton>&) {}

    void PlayProto();
};

}  // namespace Proto
