#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

class Hero;

/// Ground that gives way under the anvil: as soon as the hero carries it, the piece stops holding
/// and tumbles away.
class FragileGround : public Engine::Component {
public:
    Engine::Handle<Hero> hero;
    bool broken = false;

    static void Describe(Engine::TypeBuilder<FragileGround>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Collapse();
};

}  // namespace Proto
