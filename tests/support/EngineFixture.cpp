/*
 * Sets up and takes down a world with the console echo off in between, and makes a temporary
 * folder the first time a test asks for one.
 */
#include "support/EngineFixture.hpp"

#include <random>

namespace TestSupport {

EngineFixture::EngineFixture() {
    Engine::Console::SetEcho(false);
    world = std::make_unique<Engine::World>();
    scenes = std::make_shared<Engine::CodeSceneSource>();
    world->SetSceneSource(scenes);
}

EngineFixture::~EngineFixture() {
    // The world goes first, while its folder still exists and the echo is still off.
    world.reset();
    if (!tempDir_.empty()) {
        // With an error code a failed removal is ignored instead of thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
    Engine::Console::SetEcho(true);
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(dt);
}

void EngineFixture::AddScene(const std::string& name, Engine::CodeSceneSource::Builder builder) {
    scenes->Add(name, std::move(builder));
    auto list = world->BuildList();
    list.push_back(name);
    world->SetBuildList(list);
}

const std::filesystem::path& EngineFixture::TempDir() {
    if (tempDir_.empty()) {
        std::random_device rd;
        tempDir_ = std::filesystem::temp_directory_path() /
                   ("pixelrun-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(tempDir_);
    }
    return tempDir_;
}

}  // namespace TestSupport
