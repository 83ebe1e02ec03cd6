#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Console.hpp"
#include "engine/World.hpp"

namespace TestSupport {

/// A headless world with a fixed-dt clock, a console capture and a scene source that builds
/// scenes from code. Step() runs frames of `dt` seconds.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    void Step(int frames = 1);
    /// Registers a scene built by code and adds it to the build list.
    void AddScene(const std::string& name, Engine::CodeSceneSource::Builder builder);
    /// A fresh empty folder, removed after the test.
    const std::filesystem::path& TempDir();

    float dt = 0.02f;
    Engine::ConsoleCapture console;
    std::unique_ptr<Engine::World> world;
    std::shared_ptr<Engine::CodeSceneSource> scenes;

private:
    std::filesystem::path tempDir_;
};

}  // namespace TestSupport
