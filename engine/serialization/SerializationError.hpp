#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// A scene, object template or data asset that cannot be read (or a value that cannot be
/// written). The message names the file, the object (its name path), the component or asset and
/// the field, e.g. "data/Scenes/Test.json: object 'Level/Door': component 'Door': field 'speed':
/// expected a number, got a string".
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
