#pragma once
// Checking input-map data and turning it into run-time maps and back; used by the input map
// and by a player loading saved maps.
#include <string>

#include "engine/inputmap/ControllerMap.hpp"
#include "engine/inputmap/InputMapData.hpp"

namespace Engine {
class InputCatalogue;
}

namespace Engine::InputMapDetail {

/// Names the place of a fault: the source (a file, "input map data", "saved input maps") and
/// the field path.
class Checker {
public:
    explicit Checker(std::string source) : source_(std::move(source)) {}
    /// The source of a configuration: its file, or "input map data" for data made in code.
    static Checker For(const InputMapData& data);
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const;
    const std::string& Source() const { return source_; }

private:
    std::string source_;
};

/// "base.member[index]".
std::string At(const std::string& base, const char* member, size_t index);

/// A checked run-time map of the data (controller id 0).
ControllerMap BuildMap(const Checker& check, const std::string& where, const ControllerMapData& data,
                       const InputCatalogue& catalogue);
/// The data form of a run-time map, actions and keys by name.
ControllerMapData MapToData(const ControllerMap& map, const InputCatalogue& catalogue);

}  // namespace Engine::InputMapDetail
