#include "character/attacks/AttackTypes.hpp"

namespace Stridekit {

const char* ComboTypeExtensions::GetDescription(ComboType) { return "No information available."; }

}  // namespace Stridekit
