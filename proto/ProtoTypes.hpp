#pragma once

namespace Proto {

/// Registers the component types of the prototype mini-game and its by-name messages.
void RegisterProtoTypes();

}  // namespace Proto
