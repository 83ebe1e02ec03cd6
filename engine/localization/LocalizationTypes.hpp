#pragma once

namespace Engine {

/// Registers the localize component ("Localize", field "term") with the type registry, so that
/// scenes and templates can hold it. Calling it again changes nothing.
void RegisterLocalizationTypes();

}  // namespace Engine
