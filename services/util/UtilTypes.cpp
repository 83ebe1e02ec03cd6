/*
 * Chains the registration functions of the separate utility headers into one call, so a utility
 * type with its own function gets registered here only if that function is listed.
 */
#include "services/util/UtilTypes.hpp"

#include "services/util/DoubleClickEvent.hpp"
#include "services/util/ListScroll.hpp"
#include "services/util/ResourceProvider.hpp"
#include "services/util/SmallComponents.hpp"
#include "services/util/TextWriter.hpp"

namespace Brem {

void RegisterUtilTypes() {
    RegisterTextWriterTypes();
    RegisterSmallComponentTypes();
    RegisterDoubleClickTypes();
    RegisterListScrollTypes();
    Services::RegisterResourceTypes();
}

}  // namespace Brem
