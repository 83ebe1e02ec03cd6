// Fuzz target of the image reader: any bytes either read as a picture within the size limits
// or are an ImageError.
#include "FuzzSupport.hpp"
#include "engine/render/Image.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Image image;
    try {
        image = Engine::Image::Decode({data, size}, "Fuzz.png");
    } catch (const Engine::ImageError&) {
        return 0;
    }
    if (image.Width() > Engine::Image::MaxSide || image.Height() > Engine::Image::MaxSide)
        Fuzz::Fail("image fuzz", "a picture past the size limit was read");
    if (image.Pixels().size() != static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()))
        Fuzz::Fail("image fuzz", "pixels that do not fill the picture");
    return 0;
}
