#pragma once
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// The title's version label: "v" and the application's version.
class TitleVersionDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TitleVersionDisplay>&) {}

protected:
    void Start() override;
};

}  // namespace Brem
