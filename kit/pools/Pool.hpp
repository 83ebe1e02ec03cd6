#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// Hands out deactivated copies of an object template, made when the pool starts (and, when
/// allowed, when it runs dry). An object goes back into the pool by being deactivated by whoever
/// owns it; the pool never destroys its objects. A reused object stays where it was when it was
/// deactivated.
class Pool : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::SceneObject>> pooledObjects;
    std::shared_ptr<Engine::ObjectTemplate> poolTemplate;
    int32_t startingSize = 0;
    bool createMoreIfExhausted = false;
    /// Where the next search for a free object starts.
    int32_t currentPosition = 0;

    /// Fills the pool up to its starting size (on its first frame).
    virtual void Init();
    virtual void PopulatePool();
    /// A free object, activated and reset; none when every object is in use and the pool may
    /// not grow.
    virtual Engine::SceneObject* GetInstance();
    /// A new deactivated copy of the template at the pool's position, added to the pool.
    virtual Engine::SceneObject* CreateInstance();
    /// Called on every object handed out, right after it is activated; nothing here.
    virtual void Reset(Engine::SceneObject& instance);

    static void Describe(Engine::TypeBuilder<Pool>& t) {
        t.Field("pooledObjects", &Pool::pooledObjects)
            .Field("poolTemplate", &Pool::poolTemplate)
            .Field("startingSize", &Pool::startingSize)
            .Field("createMoreIfExhausted", &Pool::createMoreIfExhausted);
    }

protected:
    void Start() override { Init(); }
};

}  // namespace Stridekit
