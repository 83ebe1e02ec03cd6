#pragma once
// What the store editions put in their first scene and data. The stores are absent on this
// platform, so the components wake without doing anything and the data is kept for the store's
// set-up only.

#include <string>

#include "engine/Component.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

class SteamManagerInstancer : public Engine::Component {};
class GOGGalaxyInstancer : public Engine::Component {};
class SteamStatsLoader : public Engine::Component {};

/// The Google Play Games set-up texts.
class GooglePlayGamesData : public Engine::DataAsset {
public:
    std::string clientID;
    std::string resourceXmlData;

    static void Describe(Engine::TypeBuilder<GooglePlayGamesData>& t) {
        t.Field("clientID", &GooglePlayGamesData::clientID).Field("resourceXmlData", &GooglePlayGamesData::resourceXmlData);
    }
};

}  // namespace Brem
