/*
 * Lets the link's address be loaded under the field name "URL".
 */
#include "menus/ui/UrlOpener.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void UrlOpener::Describe(Engine::TypeBuilder<UrlOpener>& t) { t.Field("URL", &UrlOpener::URL); }

}  // namespace Brem
