#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character/input/ButtonState.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// The stored record of a keyboard and controller source's bindings. A new record holds the
/// source's default axis names, thresholds and keys, but both devices off, no axis reversed and
/// no action list; an element missing from a stored record keeps these values.
///
/// Stored form: the XML document with root element "StandardInputData" and one child per field,
/// named as the field and in field order; booleans "true"/"false", floats with a decimal point,
/// key codes by their platform names, the action list as one "KeyCode" child per entry.
struct StandardInputData {
    /// Its fields in scene files, named as in the stored form (a StandardInput's "inputData").
    static void Describe(Engine::TypeBuilder<StandardInputData>& t);

    bool enableController = false;
    bool enableKeyboard = false;
    std::string horizontalAxisName = "Joystick1Axis1";
    bool reverseHorizontalAxis = false;
    float digitalHorizontalThreshold = 0.25f;
    std::string verticalAxisName = "Joystick1Axis2";
    bool reverseVerticalAxis = false;
    float digitalVerticalThreshold = 0.25f;
    std::string altHorizontalAxisName = "Joystick1Axis7";
    bool reverseAltHorizontalAxis = false;
    float digitalAltHorizontalThreshold = 0.25f;
    std::string altVerticalAxisName = "Joystick1Axis8";
    bool reverseAltVerticalAxis = false;
    float digitalAltVerticalThreshold = 0.25f;
    KeyCode right = KeyCode::RightArrow;
    KeyCode left = KeyCode::LeftArrow;
    KeyCode up = KeyCode::UpArrow;
    KeyCode down = KeyCode::DownArrow;
    KeyCode jump = KeyCode::Z;
    KeyCode run = KeyCode::X;
    KeyCode pause = KeyCode::P;
    std::vector<KeyCode> actionButtons;

    bool operator==(const StandardInputData&) const = default;

    /// The stored form of the record.
    static std::string ToXml(const StandardInputData& data);
    /// Reads a stored record; throws std::runtime_error naming what is wrong.
    static StandardInputData FromXml(std::string_view text);

    /// Reads a record from the text resource of that name (Engine::TextAsset, e.g. "Input/Player1"
    /// for the content file Input/Player1.txt or .xml). A missing resource, one that is not text,
    /// or a text that is not a record is logged and gives none.
    static std::optional<StandardInputData> LoadFromResource(const std::string& resourceName);
    /// Reads a record from a file; an empty path or an unreadable file is logged and gives none.
    static std::optional<StandardInputData> LoadFromFile(const std::string& fullPath);
    /// Writes the record to the file, replacing it as a whole. An empty path or a failed write
    /// is logged and writes nothing.
    static void SaveToFile(const std::string& fullPath, const StandardInputData& data);
};

}  // namespace Stridekit
