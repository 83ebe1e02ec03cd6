#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "character/persistence/XmlSerializer.hpp"
#include "engine/EnumNames.hpp"

namespace Stridekit {

/// How a remembered on/off state is applied to its scene object.
PIXELRUN_ENUM(PersistableObjectType, int32_t,
    ACTIVATE_DEACTIVATE = 0,
    DESTROY = 1,
    SEND_MESSAGE = 2,
    PLATFORM = 3,
    DOOR = 4
)

struct PersistableObjectTypeExtensions {
    /// The help text the editor shows for the value; "No information available." for others.
    static std::string_view GetDescription(PersistableObjectType type);
};

/// The remembered state of one scene object: true means as placed, active or open; false means
/// gone, inactive or closed.
struct PersistableObjectData {
    std::string guid;
    bool state = false;
    /// Free text the caller stored with the state ("" when it gave none).
    std::string extraStateInfo;

    PersistableObjectData() = default;
    PersistableObjectData(std::string guid_, bool state_, std::string extraStateInfo_)
        : guid(std::move(guid_)), state(state_), extraStateInfo(std::move(extraStateInfo_)) {}
    bool operator==(const PersistableObjectData&) const = default;

    static void Describe(XmlSerializer::RecordBuilder<PersistableObjectData>& r) {
        r.Field("guid", &PersistableObjectData::guid)
            .Field("state", &PersistableObjectData::state)
            .Field("extraStateInfo", &PersistableObjectData::extraStateInfo);
    }
};

}  // namespace Stridekit
