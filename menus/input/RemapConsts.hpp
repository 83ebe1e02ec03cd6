#pragma once
// The ids and names the game's input-map configuration is expected to hold.

#include <string>

namespace Brem::RemapConsts::RemapActionConsts {

/// Action ids of the input map.
namespace Action {
constexpr int ACTION = 0;        ///< the action button
constexpr int JUMP = 1;          ///< the jump button
constexpr int MOVE = 2;          ///< horizontal movement axis
constexpr int PAUSE = 3;         ///< pause
constexpr int UIHORIZONTAL = 4;  ///< menu horizontal axis
constexpr int UIVERTICAL = 5;    ///< menu vertical axis
constexpr int UISUBMIT = 6;      ///< submit
constexpr int UICANCEL = 7;      ///< cancel
constexpr int DELETEFILE1 = 8;   ///< first of the two slot-deletion buttons
constexpr int DELETEFILE2 = 9;   ///< second of the two slot-deletion buttons

/// The names the current input map gives the jump and the action actions ("" when it has none).
std::string JUMP_NAME();
std::string ACTION_NAME();
}  // namespace Action

namespace Category {
constexpr int DEFAULT = 0;
}

namespace Layout {
/// The name of the input map's controller layout 0, which also names the category of the
/// keyboard layouts' maps ("" when it has none).
std::string DEFAULT_NAME();
namespace Joystick {
constexpr int DEFAULT = 0;
constexpr int UI = 1;
}  // namespace Joystick
namespace Keyboard {
constexpr int DEFAULT = 0;
constexpr int UI = 1;
}  // namespace Keyboard
namespace Mouse {
constexpr int DEFAULT = 0;
}
namespace CustomController {
constexpr int DEFAULT = 0;
}
}  // namespace Layout

namespace Player {
constexpr int SYSTEM = 9999999;
constexpr int PLAYER = 0;
}  // namespace Player

}  // namespace Brem::RemapConsts::RemapActionConsts
