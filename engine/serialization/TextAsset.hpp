#pragma once
#include <string>

#include "engine/serialization/Resource.hpp"

namespace Engine {

/// A plain text file of the content folder, loaded by resource path (see Resources): its whole
/// content, byte for byte.
class TextAsset : public Resource {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace Engine
