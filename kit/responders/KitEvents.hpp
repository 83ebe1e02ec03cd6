#pragma once
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"

namespace Engine {
class SceneObject;
class TypeInfo;
}  // namespace Engine

namespace Stridekit {

/// The events of the kit's (and the character engine's) component types by name, so that a
/// responder configured in scene data can listen to "TriggerEntered" of a Trigger or
/// "ItemCollected" of an ItemManager. An event registered for a type serves its subtypes too.
class KitEvents {
public:
    /// Called with the sender and the event's record (never null while raised by a list).
    using Handler = std::function<void(Engine::Component& sender, const EventArgs* args)>;
    using Id = int;

    /// One event of one component type.
    struct Event {
        std::string name;
        std::type_index owner = typeid(void);
        /// Subscribes on a component of the owner type; 0 when the component is not one.
        std::function<Id(Engine::Component&, Handler)> add;
        std::function<void(Engine::Component&, Id)> remove;
    };

    /// Makes `eventName` of T findable: the handler list T::*member.
    template <class T, class TArgs> static void Register(const std::string& eventName, HandlerList<TArgs> T::*member) {
        Event e;
        e.name = eventName;
        e.owner = typeid(T);
        e.add = [member](Engine::Component& c, Handler handler) -> Id {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return 0;
            return (t->*member).Add([h = std::move(handler)](Engine::Component& sender, const TArgs& args) {
                h(sender, &args);
            });
        };
        e.remove = [member](Engine::Component& c, Id id) {
            if (T* t = dynamic_cast<T*>(&c)) (t->*member).Remove(id);
        };
        Add(std::move(e));
    }

    /// The component type that `typeName` names: the registered type whose full name is
    /// "Stridekit." + typeName, else the first (by name) whose own name is typeName; null when none.
    static const Engine::TypeInfo* FindType(const std::string& typeName);
    /// The first component of that type (or a subtype) on the object; null when none.
    static Engine::Component* FindComponent(Engine::SceneObject& object, const Engine::TypeInfo& type);
    /// The event of that type (or of one of its registered bases); null when none.
    static const Event* FindEvent(const Engine::TypeInfo& type, const std::string& eventName);

private:
    static void Add(Event event);
    static std::vector<Event>& Events();
};

}  // namespace Stridekit
