#pragma once
#include <functional>
#include <vector>

#include "services/contracts/RunServices.hpp"

namespace Brem {

/// Progression questions about any slot, for the save-slot menu.
class ProgressionUtils {
public:
    /// Calls `onRetrieved` (when given) with the slot's progression value read from its stored
    /// data: the points of its endings, plus its optional progression once those points reach
    /// 100.
    static void GetProgressionValueFromSlot(int slot, const std::function<void(int)>& onRetrieved);
    /// The prototype endings kept by older builds outside the save file: there are none.
    static std::vector<Proto::EndingTypes> ProtoPlayerPrefsSaveToList() { return {}; }
    static void ClearProtoEndingsPlayerPrefs() {}
};

}  // namespace Brem
