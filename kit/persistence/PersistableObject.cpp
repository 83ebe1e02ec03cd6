/*
 * Ties one scene object to its boolean in the PersistableObjectManager table, with the guid as the
 * key. On waking, ProcessState asks the manager for the state and applies it to the target in the
 * way implementation selects. SetState goes the other way and only writes the record. Both do
 * nothing when there is no manager to be had.
 */
#include "kit/persistence/PersistableObject.hpp"

#include <any>
#include <cstdio>
#include <random>

#include "character/core/Platform.hpp"
#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "kit/persistence/IDoor.hpp"
#include "kit/persistence/PersistableObjectManager.hpp"

namespace Stridekit {

namespace {

constexpr const char* kSetPersistenceState = "SetPersistenceState";

bool HasReceiver(const Engine::SceneObject& object, const std::string& message) {
    // A component already due for destruction does not count, so an object whose only receiver is
    // going away is reported as having none.
    for (const auto& c : object.Components())
        if (!c->IsDestroyRequested() && Engine::Messages::HasReceiver(*c, message)) return true;
    return false;
}

}  // namespace

PersistableObject::PersistableObject() : guid(NewGuid()) {}

std::string PersistableObject::NewGuid() {
    // One generator, seeded on the first call, serves the whole run, so each call continues its
    // sequence instead of starting it again.
    static std::mt19937_64 generator{Engine::Repeatable::Seed()};
    const uint64_t high = generator();
    const uint64_t low = generator();
    // Version 4 (random) with the variant bits of RFC 4122.
    const uint64_t h = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // The top two bits become 10, so the fourth group of the text starts with 8, 9, a or b.
    const uint64_t l = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    // 32 hex digits, 4 hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(h >> 32),
                  static_cast<unsigned>((h >> 16) & 0xFFFF), static_cast<unsigned>(h & 0xFFFF),
                  static_cast<unsigned>(l >> 48), static_cast<unsigned long long>(l & 0xFFFFFFFFFFFFull));
    return text;
}

void PersistableObject::Awake() {
    // Must come before ProcessState, which gives up when the target is empty.
    if (!target) target = &Owner();
    ProcessState();
}

void PersistableObject::SetState(bool state, const std::string& extraInfo) {
    if (PersistableObjectManager* manager = PersistableObjectManager::Instance())
        manager->SetState(guid, state, extraInfo);
}

void PersistableObject::ProcessState() {
    PersistableObjectManager* manager = PersistableObjectManager::Instance();
    Engine::SceneObject* object = target.Get();
    if (!manager || !object) return;
    // A guid without a record gets one here, so merely asking adds an entry that the next save
    // writes out.
    const bool state = manager->GetState(guid, defaultStateIsDisabled).state;
    switch (implementation) {
        case PersistableObjectType::ACTIVATE_DEACTIVATE: object->SetActive(state); break;
        case PersistableObjectType::DESTROY:
            // Only false needs an action; for true the object simply stays.
            if (!state) object->GetWorld().Destroy(object);
            break;
        case PersistableObjectType::SEND_MESSAGE:
            // The object must answer: a state that nobody applies is a fault of the scene.
            if (!HasReceiver(*object, kSetPersistenceState))
                Engine::Console::Error(std::string("SendMessage ") + kSetPersistenceState + " has no receiver!");
            else object->SendMessage(kSetPersistenceState, std::any(state));
            break;
        case PersistableObjectType::PLATFORM:
            if (Platform* platform = object->GetComponent<Platform>()) {
                if (state) platform->Activate(nullptr);
                else platform->Deactivate(nullptr);
            } else {
                Engine::Console::Warning("Persistence type set to PLATFORM but no Platform component was found");
            }
            break;
        case PersistableObjectType::DOOR:
            if (IDoor* door = object->GetComponent<IDoor>()) {
                if (state) door->ForceOpen();
                else door->ForceClosed();
            } else {
                Engine::Console::Warning("Persistence type set to DOOR but no Door component was found");
            }
            break;
    }
}

}  // namespace Stridekit
