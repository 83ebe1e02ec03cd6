#pragma once
#include "engine/Component.hpp"
#include "engine/Routine.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// A star of one ending (the ending numbered after its place among its siblings): when the
/// preferences store marks that ending with 1 the star pops in, one after the other, and then
/// wobbles now and then.
class ProgressStar : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ProgressStar>&) {}

protected:
    void Start() override;

private:
    Engine::Routine PopIn(int index);
};

}  // namespace Brem
