/*
 * Compares the hero's super form flag with `reverse` to answer a trigger requirement.
 */
#include "run/triggers/SuperFormRequirement.hpp"

#include "run/hero/Hero.hpp"

namespace Brem {

bool SuperFormRequirement::CheckRequirement() {
    // A missing hero counts as not super, so `reverse` then answers true.
    const Hero* hero = Hero::Instance();
    return (hero && hero->isSuperViri) != reverse;
}

void SuperFormRequirement::Describe(Engine::TypeBuilder<SuperFormRequirement>& t) {
    t.Field("reverse", &SuperFormRequirement::reverse);
}

}  // namespace Brem
