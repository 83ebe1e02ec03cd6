#pragma once
// Services of this subsystem that the start-up registers: resources, localization and scene flow.
// Their interfaces live in their own folders.

#include "services/localization/ILocalizationParametersService.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/util/IResourceService.hpp"
