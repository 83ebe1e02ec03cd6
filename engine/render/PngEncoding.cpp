/*
 * Encodes an Image as a PNG in memory by giving SDL_image a stream whose writes land in a vector.
 * EncodePng owns the vector and the surface; the stream holds only a pointer to the vector and
 * must not outlive it.
 */
#include "engine/render/PngEncoding.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace Engine {

namespace {

/// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ops) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1)->size());
    };
    // Ignores the requested offset and reports the end, so the stream suits only an encoder that
    // writes from front to back.
    rw->seek = [](SDL_RWops* ops, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), from, from + size * count);
        // SDL expects the number of objects written, not the number of bytes.
        return count;
    };
    rw->close = [](SDL_RWops* ops) -> int {
        SDL_FreeRW(ops);
        return 0;
    };
    return rw;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (image.Empty()) throw ImageError("Cannot encode the image: the image is empty");
    std::vector<std::uint8_t> out;
    void* data = const_cast<Color32*>(image.Pixels().data());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(data, image.Width(), image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw ImageError(std::string("Cannot encode the image: ") + SDL_GetError());
    SDL_RWops* rw = VectorWriter(out);
    // The last argument hands the stream over to be closed, which runs the close callback and
    // frees it, so it is not closed again here. A stream that could not be made takes the same
    // error path.
    const int rc = rw ? IMG_SavePNG_RW(s, rw, 1) : -1;
    SDL_FreeSurface(s);
    if (rc != 0) throw ImageError(std::string("Cannot encode the image: ") + IMG_GetError());
    return out;
}

}  // namespace Engine
