#include <cstdio>

#include "engine/World.hpp"

int main() {
    Engine::World world;
    world.Step(1.0f / 60.0f);
    std::puts("pixelrun");
    return 0;
}
