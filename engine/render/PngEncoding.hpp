#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Image.hpp"

namespace Engine {

/// The bytes of the PNG file of the image; ImageError when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace Engine
