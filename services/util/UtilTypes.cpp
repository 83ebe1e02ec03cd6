#include "services/util/UtilTypes.hpp"

#include "services/util/DoubleClickEvent.hpp"
#include "services/util/ResourceProvider.hpp"
#include "services/util/SmallComponents.hpp"
#include "services/util/TextWriter.hpp"

namespace Brem {

void RegisterUtilTypes() {
    RegisterTextWriterTypes();
    RegisterSmallComponentTypes();
    RegisterDoubleClickTypes();
    Services::RegisterResourceTypes();
}

}  // namespace Brem
