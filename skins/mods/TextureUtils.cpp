/*
 * Loads PNG pictures from web addresses or local files and hands them out through promises.
 * LoadTexture starts a routine on a single helper object; the routine looks in the shared cache,
 * fetches and decodes the bytes, then stores the picture and settles the promise. Web transfers
 * are spread over frames, while local files are read and decoded in one go.
 */
#include "skins/mods/TextureUtils.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/net/HttpGet.hpp"
#include "engine/render/Sprite.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

namespace {
// A static inside the function is made on first use, and the returned reference lets
// SetTimeoutSeconds assign to it.
double& Timeout() {
    static double seconds = 30.0;
    return seconds;
}

Engine::Handle<TextureUtilsHelper>& HelperHandle() {
    static Engine::Handle<TextureUtilsHelper> helper;
    return helper;
}

/// The bytes of a local file, refused past the byte limit before anything is read.
std::vector<std::uint8_t> ReadLocal(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw std::runtime_error("Cannot read " + path + ": " + ec.message());
    // A file of exactly the limit is still accepted.
    if (size > TextureUtils::MaxTextureBytes)
        throw std::runtime_error("The file is larger than " + std::to_string(TextureUtils::MaxTextureBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // If the file shrank after its size was taken, the read falls short and the check below
    // reports it; bytes added since are not read.
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw std::runtime_error("Cannot read " + path);
    return bytes;
}

/// The picture of a PNG file's bytes; Engine::ImageError for anything else or a too large one.
Texture2D Decode(const std::vector<std::uint8_t>& bytes, const std::string& uri) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length is tested first because std::equal would otherwise read past the end of a shorter
    // buffer.
    if (bytes.size() < sizeof kPng || !std::equal(std::begin(kPng), std::end(kPng), bytes.begin()))
        throw Engine::ImageError(uri + " is not a PNG picture");
    return std::make_shared<const Engine::Image>(Engine::Image::Decode(bytes, uri));
}
}  // namespace

std::map<std::string, Texture2D>& TextureUtils::Cache() {
    static std::map<std::string, Texture2D> cache;
    return cache;
}

double TextureUtils::TimeoutSeconds() { return Timeout(); }
void TextureUtils::SetTimeoutSeconds(double seconds) { Timeout() = seconds; }
void TextureUtils::ClearCache() { Cache().clear(); }

// Returns an empty string when the size matches the model sheet, otherwise the reason as text.
// Only width and height are compared, and an unreadable model is reported the same way instead of
// being thrown.
std::string TextureUtils::CheckSpriteSheet(const Engine::Image& image) {
    std::shared_ptr<const Engine::Image> model;
    try {
        model = Engine::Sprites::LoadImage(ModelSheetPath);
    } catch (const std::exception& e) { return std::string("the model sheet cannot be read: ") + e.what(); }
    if (image.Width() != model->Width() || image.Height() != model->Height())
        return "the sheet is " + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
               ", the model sheet " + std::to_string(model->Width()) + "x" + std::to_string(model->Height());
    return {};
}

Engine::Promise<Texture2D> TextureUtils::LoadTexture(const std::string& uri, bool useCache) {
    Engine::Promise<Texture2D> promise;
    TextureUtilsHelper& helper = TextureUtilsHelper::Instance();
    // The routine settles its own copy of the promise, so the caller's copy must share the same
    // result.
    helper.StartRoutine(helper.Load(uri, useCache, promise));
    return promise;
}

// Reuses the live helper, or builds a new one when there is none or the old one is marked for
// destruction. A current world must exist by then.
TextureUtilsHelper& TextureUtilsHelper::Instance() {
    if (TextureUtilsHelper* live = HelperHandle().Get(); live && !live->IsDestroyRequested()) return *live;
    Engine::World& world = *Engine::World::Current();
    Engine::SceneObject* object = world.CreateObject(ObjectName);
    world.DontDestroyOnLoad(object);
    auto* helper = object->AddComponent<TextureUtilsHelper>();
    HelperHandle() = helper;
    return *helper;
}

// The arguments are taken by value because the coroutine outlives the call to LoadTexture, whose
// uri reference may be gone when it resumes.
Engine::Routine TextureUtilsHelper::Load(std::string uri, bool useCache, Engine::Promise<Texture2D> promise) {
    auto& cache = TextureUtils::Cache();
    // Without useCache only this lookup is skipped; the new picture is still stored below and
    // replaces the cached one.
    if (useCache) {
        if (auto found = cache.find(uri); found != cache.end()) {
            Core::Log()->Debug("Texture is in cache... :3");
            promise.Resolve(found->second);
            co_return;
        }
    }
    // An empty texture is the sign of failure after both branches, and error then holds the
    // reason.
    Texture2D texture;
    std::string error;
    if (Engine::HttpGet::IsWebAddress(uri)) {
        Engine::HttpGet::Options options;
        options.headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}};
        options.maxBytes = TextureUtils::MaxTextureBytes;
        options.timeoutSeconds = TextureUtils::TimeoutSeconds();
        auto request = std::make_unique<Engine::HttpGet>(uri, options);
        // The transfer moves on once a frame; the frame never waits for the server.
        while (!request->Poll()) co_await Engine::NextFrame{};
        if (!request->Succeeded()) error = request->Error();
        else {
            // Decoding errors are caught here so that they reach the caller as a rejected promise
            // and do not leave the routine.
            try {
                texture = Decode(request->Body(), uri);
            } catch (const std::exception& e) { error = e.what(); }
        }
        request.reset();
    } else {
        try {
            texture = Decode(ReadLocal(uri), uri);
        } catch (const std::exception& e) { error = e.what(); }
    }
    // Failures are not cached, so the next request tries again. Whatever the cause, the caller
    // receives a std::runtime_error carrying its text.
    if (!texture) {
        promise.Reject(std::make_exception_ptr(std::runtime_error(error)));
        co_return;
    }
    // Pictures are drawn pixel for pixel (no smoothing) by the engine. The older picture of the
    // address is only let go by the cache: whoever still shows it keeps it.
    cache[uri] = texture;
    Core::Log()->Debug("Finished load texture from " + uri);
    promise.Resolve(texture);
}

}  // namespace Brem
