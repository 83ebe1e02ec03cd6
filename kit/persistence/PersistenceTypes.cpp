/*
 * Gives each way of applying a remembered state its fixed help text; the views returned point at
 * string literals, so they stay valid for the whole run.
 */
#include "kit/persistence/PersistenceTypes.hpp"

namespace Stridekit {

std::string_view PersistableObjectTypeExtensions::GetDescription(PersistableObjectType type) {
    // The texts are the editor's, spelling included.
    switch (type) {
        case PersistableObjectType::ACTIVATE_DEACTIVATE:
            return "Activate or deactivate Object based on persistence state.";
        case PersistableObjectType::DESTROY: return "Destroy Object is persistence state is false.";
        case PersistableObjectType::SEND_MESSAGE: return "Send SetPersistenceState() message to the Object.";
        case PersistableObjectType::PLATFORM:
            return "Activate or deactivate platform based on persistence state (Platform componets only).";
        case PersistableObjectType::DOOR: return "Open or close door based on persistence state (Door componets only).";
    }
    // Reached when the value matches no case, for example a 5 cast to the enum.
    return "No information available.";
}

}  // namespace Stridekit
