#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// The character sets of keyboards.
PIXELRUN_ENUM(KeyboardCharset, int, ASCII = 0, Japanese = 1, Korean = 2, ChineseSimplify = 3, Cyrillic = 4)

/// Per keyboard character set, the characters its keys give (empty when the asset is made).
class KeyboardDistributionData : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<KeyboardDistributionData>& t);

    std::map<KeyboardCharset, std::vector<std::string>> keyboardCorrespondency;
};

}  // namespace Brem
