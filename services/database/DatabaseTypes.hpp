#pragma once

namespace Brem::Services {

/// Registers the scene component of the databases (the saving indicator) with its serialized
/// fields, so that scenes can hold it.
void RegisterDatabaseTypes();

}  // namespace Brem::Services
